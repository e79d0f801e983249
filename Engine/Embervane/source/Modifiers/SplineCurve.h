// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Curves of the spline modifiers: points (life fraction, value) in file order,
// never sorted, sampled piecewise linearly.
#include <vector>
#include "Values/Vector2.h"

class TiXmlElement;

namespace Embervane {

using SplineCurve = std::vector<Vector2>;
using SplineCurves = std::vector<SplineCurve>;

// The curve at t; the curve must hold at least one point.
float SampleSpline(const SplineCurve& curve, float t);
// Sampling time of a particle: (1 / LiveTime) x Age, in single precision.
float SplineTime(float age, float liveTime);
// Appends one curve per Spline child of the container, one point per Point
// (X and Y default to 0); Y clamped to 0..1 when asked.
void AppendCurves(const TiXmlElement* container, bool clampY, SplineCurves& curves);

} // namespace Embervane
