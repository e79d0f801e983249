// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Slides a part along one axis on a quadratic Bezier of three values (start,
// overshoot, rest), driven by a tween's t. The work windows, the home screen
// and the store screens move their panels with it.
#include <array>

class CManipulator;
namespace qelgame { class CBaseGeometryObject; }

using TweenRecord = std::array<float, 3>;   // P0, P1, P2

enum class ETweenAxis { Z = 0, X = 1 };

// Nothing when the object is null.
void ApplyBezierTween(CManipulator& source, const TweenRecord& record, qelgame::CBaseGeometryObject* object,
                      ETweenAxis axis);
float BezierTweenValue(const TweenRecord& record, float t);
