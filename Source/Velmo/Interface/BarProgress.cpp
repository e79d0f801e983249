// SPDX-License-Identifier: GPL-3.0-or-later
// The moving half of CBar: instant and smooth progress, the effects, the hint
// and drawing.
#include "Bar.h"

#include <algorithm>
#include <limits>

#include "Effect/ParticleEffect.h"
#include "HintRecord.h"
#include "UniHint.h"
#include "qelcore/RenderSystem.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/MouseCursor.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TriangleObject3D.h"

namespace {
// Bounds v to [lo, hi]; for example, Clamp(7, 0, 5) gives 5 and Clamp(-1, 0, 5) gives 0.
float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
} // namespace

void CBar::PlaySound(const std::wstring& name)
{
    // Plays only when there is a core, a non-empty name and a sound system, so an empty m_soundUp
    // or m_soundDown means silence.
    if (m_core && !name.empty() && m_core->GetSound()) m_core->GetSound()->Play(name, 0.0f, 1);
}

void CBar::SetProgressSmooth(float v)
{
    // The target is clamped to [0, m_maximum], and the effect and sound are chosen against the
    // current value. An equal target plays neither but still restarts the phase.
    m_target = Clamp(v, 0.0f, m_maximum);
    if (m_target > m_value) {
        if (m_increase) {
            m_increase->Clear();
            m_increase->Start(1);
        }
        PlaySound(m_soundUp);
    } else if (m_target < m_value) {
        if (m_decrease) {
            m_decrease->Clear();
            m_decrease->Start(1);
        }
        PlaySound(m_soundDown);
    }
    m_start = m_value;
    // The phase starts just above 0 because Update only advances a phase inside (0, 1). For
    // example, with start 2, target 6, rate 1 and dt 0.5, the phase becomes 0.501 and the value
    // 4.004; the next frame passes 1 and snaps to 6.
    m_phase = 0.001f;
}

void CBar::StartFullEffect()
{
    // The shared effect is cloned once per bar, and a live clone is restarted rather than cloned
    // again. Update deletes the clone when it ends.
    if (!m_full && g_barFullEffect) m_full = g_barFullEffect->Clone();
    if (m_full) {
        m_full->Clear();
        m_full->Start(1);
    }
}

void CBar::SetProgress(float v)
{
    if (m_phase > 0.0f) return;   // a smooth change is running
    // A rise within the maximum arms the half-second stop timer. The increase effect is started
    // only while it is not marked running, so rises in quick succession do not restart it.
    if (m_value < v && v <= m_maximum) {
        m_effectTimer = 0.5f;
        if (m_increase && !m_increaseRunning) {
            m_increase->Clear();
            m_increase->Start(1);
            m_increaseRunning = 1;
        }
    }
    // A fall to a non-negative value does the same with the decrease effect. A value outside [0,
    // m_maximum] triggers neither but is still clamped.
    if (0.0f <= v && v < m_value) {
        m_effectTimer = 0.5f;
        if (m_decrease && !m_decreaseRunning) {
            m_decrease->Clear();
            m_decrease->Start(1);
            m_decreaseRunning = 1;
        }
    }
    m_value = Clamp(v, 0.0f, m_maximum);
    // Compared with m_start, the value the previous call left, so repeated sets to the maximum
    // play the full effect once.
    if (m_value != m_start && m_value == m_maximum && g_barFullEffect) StartFullEffect();
    m_start = m_value;
}

float CBar::RightOfBars(std::initializer_list<const CBar*> bars)
{
    // Starts at the lowest float, so an empty list or bars with no loaded parts return it
    // unchanged.
    float right = -std::numeric_limits<float>::max();
    for (const CBar* bar : bars) {
        if (!bar) continue;
        auto grow = [&right](const auto* part) {
            if (!part) return;
            qelmath::Vec3 lo, hi;
            part->GetAABBox(lo, hi, 1);
            right = std::max(right, hi.x);
        };
        grow(bar->m_background);
        grow(bar->m_icon);
        grow(bar->m_hintTrigger);
    }
    return right;
}

bool CBar::IsOver(qelgame::CTriangleObject3D* trigger, qelgame::CMouseCursor* cursor) const
{
    // A null trigger or cursor counts as not hovered.
    return trigger && cursor && trigger->PickOrthoPointY(cursor->GetPosition3D(1)) != 0;
}

void CBar::UpdateHint(bool over)
{
    // m_hovered makes the hint show once on entering and hide once on leaving, instead of building
    // a new record every frame.
    if (over && !m_hovered) {
        m_hovered = 1;
        g_uniHint->m_maxWidth = 300.0f;
        g_uniHint->Show(1, new SHintRecord(m_hintText, 2, 0, 0, 1, 300.0f));
        g_uniHint->SetPosition(m_hintX, m_hintZ, 0);
    } else if (!over && m_hovered) {
        m_hovered = 0;
        g_uniHint->Hide();
    }
}

void CBar::UpdateRiseAndFallEffects(float dt)
{
    // Both effects follow the hint trigger; SetEffectColumn replaces only x. Without a trigger
    // they keep their last position but still update.
    for (Embervane::CParticleEffect* effect : {m_increase, m_decrease}) {
        if (!effect) continue;
        if (m_hintTrigger) {
            qelmath::Vec3 at = m_hintTrigger->GetPosition3D();
            if (m_effectBeside) at.x = m_effectX;
            effect->SetPosition3D(at);
        }
        effect->Update(dt, nullptr);
    }
}

int CBar::Update(float dt, qelgame::CMouseCursor* cursor, int hintsOn)
{
    // The timer armed by SetProgress stops the effects half a second later.
    if (m_effectTimer > 0.0f) {
        m_effectTimer -= dt;
        if (m_effectTimer <= 0.0f) StopEffects();
    }
    if (m_phase > 0.0f && m_phase < 1.0f) {
        m_phase += m_smoothRate * dt;
        m_value = (1.0f - m_phase) * m_start + m_phase * m_target;
        // The phase can pass 1, which would push the value beyond the target, so the value is
        // snapped to the target. The full effect is started only if no clone is still live.
        if (m_phase >= 1.0f) {
            m_phase = 0.0f;
            m_value = m_target;
            if (!m_full && m_target == m_maximum && g_barFullEffect) StartFullEffect();
            StopEffects();
        }
    }
    // Scale is 1 - value / m_fileMaximum; for example, value 3 of 12 gives 0.75.
    if (m_pruning) {
        // Without a usable maximum nothing is shown filled.
        m_pruning->SetScaleX(m_fileMaximum > 0.0f ? 1.0f - m_value / m_fileMaximum : 1.0f);
        if (m_full) {
            m_full->SetPosition3D(m_pruning->GetPosition3D());
            m_full->Update(dt, nullptr);
            // Freed when finished, so StartFullEffect clones afresh next time.
            if (m_full->IsEffectWorkEnd()) {
                delete m_full;
                m_full = nullptr;
            }
        }
    }
    if (hintsOn && g_uniHint) UpdateHint(IsOver(m_hintTrigger, cursor));
    UpdateRiseAndFallEffects(dt);
    return 0;
}

int CBar::Render()
{
    if (!m_shown) return 0;
    qelcore::CRenderSystem* rs = m_core ? m_core->GetRender() : nullptr;
    if (m_background) m_background->Render();
    // Z testing is on only for the pruning mask and the fill, drawn in that order. The background,
    // icon and effects draw with it off.
    if (rs) rs->SetZEnable(true);
    if (m_pruning) m_pruning->RenderTruncateTexture();
    if (m_fill) m_fill->Render();
    if (rs) rs->SetZEnable(false);
    if (m_icon) m_icon->Render();
    for (Embervane::CParticleEffect* effect : {m_full, m_increase, m_decrease})
        if (effect) effect->Render();
    return 0;
}
