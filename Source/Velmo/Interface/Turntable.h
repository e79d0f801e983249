// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A set of models turned around a motion curve, as on a turntable: each model
// glides toward its place on the curve, the one at the centre point is the
// front model, and models on the far part of the curve vanish.
#include <limits>
#include <vector>

#include "qelmath/Vec.h"

namespace qelgame { class CBaseGeometryObject; }
class CCurveMan;

class CTurntable {
public:
    // Appends a model (not owned); the step between models becomes 1 / count.
    void Add(qelgame::CBaseGeometryObject* model);
    void StepForward();
    void StepBack();
    // Moves every model toward its curve point by gain; the lifted model (-1
    // none) aims at (lift.x, p.y, p.z + lift.z) instead. Nothing without a curve.
    void Update(float gain, const qelmath::Vec3& lift, int lifted);

    std::vector<qelgame::CBaseGeometryObject*> m_models;
    std::vector<float> m_phases;
    std::vector<qelmath::Vec3> m_kept;      // where each model is being glided
    std::vector<qelmath::Vec3> m_offsets;   // the last offset toward the target
    CCurveMan* m_curve = nullptr;           // not owned
    int m_front = 0;
    qelmath::Vec3 m_centre;
    float m_width = 200.0f;
    float m_scale = 1.0f;
    float m_step = std::numeric_limits<float>::infinity();   // no model yet
    float m_turn = 0.0f;
};
