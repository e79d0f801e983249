// SPDX-License-Identifier: GPL-3.0-or-later
#include "Turntable.h"

#include "CurveMan.h"
#include "qelgame/BaseGeometryObject.h"

// The four vectors grow together and stay index-aligned. A null model still takes a slot and a
// phase. With 4 models the step is 0.25.
void CTurntable::Add(qelgame::CBaseGeometryObject* model)
{
    m_models.push_back(model);
    m_phases.push_back(0.0f);
    m_kept.push_back(model ? model->GetPosition3D() : qelmath::Vec3());
    m_offsets.push_back(qelmath::Vec3());
    m_step = 1.0f / static_cast<float>(m_models.size());
}

// The turn is kept within 0 to 1 by wrapping once, which holds because the step never exceeds 1.
void CTurntable::StepForward()
{
    m_turn += m_step;
    if (m_turn > 1.0f) m_turn -= 1.0f;
}

void CTurntable::StepBack()
{
    m_turn -= m_step;
    if (m_turn < 0.0f) m_turn += 1.0f;
}

// Model i's phase is i * step + turn, and its fractional part picks the curve point. With 4 models
// and turn 0.5, model 3 has phase 1.25, which gives point 0.25. Each model glides by gain * scale
// of its remaining offset. Models farther than m_width from the centre get X scale 0. The model
// within 0.1 of the centre becomes the front model.
void CTurntable::Update(float gain, const qelmath::Vec3& lift, int lifted)
{
    if (!m_curve) return;
    for (size_t i = 0; i < m_models.size(); ++i) {
        qelgame::CBaseGeometryObject* model = m_models[i];
        m_phases[i] = m_step * static_cast<float>(i) + m_turn;
        const qelmath::Vec3 p = m_curve->GetPoint(m_phases[i] - std::floor(m_phases[i]));
        if (!model) continue;
        qelmath::Vec3 target = p;
        if (static_cast<int>(i) == lifted) target = qelmath::Vec3(lift.x, p.y, p.z + lift.z);
        m_offsets[i] = target - model->GetPosition3D();
        m_kept[i] = m_kept[i] + m_offsets[i] * (gain * m_scale);
        model->SetPosition3D(m_kept[i]);
        const float distance = (p - m_centre).Length();
        model->SetScaleX(distance <= m_width ? 1.0f : 0.0f);
        if (distance < 0.1f) m_front = static_cast<int>(i);
    }
}
