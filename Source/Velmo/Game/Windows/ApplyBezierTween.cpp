// SPDX-License-Identifier: GPL-3.0-or-later
#include "ApplyBezierTween.h"

#include "Manipulator.h"
#include "qelgame/BaseGeometryObject.h"

// Quadratic Bezier (1-t)^2·P0 + 2t(1-t)·P1 + t^2·P2: t = 0 gives P0 and t = 1 gives P2, while t =
// 0.5 gives 0.25·P0 + 0.5·P1 + 0.25·P2, so P1 bends the path without being reached.
float BezierTweenValue(const TweenRecord& r, float t) {
    const float u = 1.0f - t;
    return u * u * r[0] + 2.0f * t * u * r[1] + t * t * r[2];
}

void ApplyBezierTween(CManipulator& source, const TweenRecord& record, qelgame::CBaseGeometryObject* object,
                      ETweenAxis axis) {
    if (!object) return;
    const float value = BezierTweenValue(record, source.GetT());
    // Any axis other than X moves the part along Z.
    if (axis == ETweenAxis::X) object->SetPositionX3D(value);
    else object->SetPositionZ3D(value);
}
