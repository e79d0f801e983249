// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small steps on the place screens' shared curves and the widgets that follow them.
#include <initializer_list>

#include "CurveMan.h"
#include "qelgame/GUIBaseObject.h"

namespace place_curves {

using Widgets = std::initializer_list<qelgame::CGUIBaseObject*>;

// A null curve is skipped here and reads as idle in State, so Idle(nullptr) is true and
// AtEnd(nullptr) is false.
inline void Step(CCurveMan* curve, float dt)
{
    if (curve) curve->Update(dt);
}

inline int State(const CCurveMan* curve)
{
    return curve ? curve->GetState() : CCurveMan::kIdle;
}

inline bool Idle(const CCurveMan* curve) { return State(curve) == CCurveMan::kIdle; }
inline bool AtEnd(const CCurveMan* curve) { return State(curve) == CCurveMan::kAtEnd; }

// Start, StartBack and Reset skip null entries, so callers may pass curves that were never made.
inline void Start(std::initializer_list<CCurveMan*> curves)
{
    for (CCurveMan* c : curves)
        if (c) c->Start();
}

inline void StartBack(std::initializer_list<CCurveMan*> curves)
{
    for (CCurveMan* c : curves)
        if (c) c->StartBack();
}

inline void Reset(std::initializer_list<CCurveMan*> curves)
{
    for (CCurveMan* c : curves)
        if (c) c->Reset();
}

// FollowZ and FollowX move one axis only and leave the widget's other coordinates as they are.
inline void FollowZ(qelgame::CGUIBaseObject* w, float z)
{
    if (w) w->SetPositionZ3D(z);
}

inline void FollowX(qelgame::CGUIBaseObject* w, float x)
{
    if (w) w->SetPositionX3D(x);
}

} // namespace place_curves
