// SPDX-License-Identifier: GPL-3.0-or-later
#include "MenuTransition.h"

#include <cmath>
#include <numbers>

#include "Blind.h"
#include "CurveMan.h"
#include "Game.h"
#include "qelcore/InputSystem.h"
#include "qelgame/GUIForm.h"
#include "qelgame/GameCore.h"

// The phase runs from 0 to pi at kOpenSpeed for any positive state and at kCloseSpeed for any
// negative one, so an opening takes about 0.63 s and a closing about 0.45 s; at phase pi/2 the
// eased value is (sin 0 + 1) / 2 = 0.5.
float CMenuTransition::Advance(float dt, bool& ended) {
    ended = false;
    if (m_state == 0) return 0.0f;
    const float pi = std::numbers::pi_v<float>;
    m_phase += (m_state > 0 ? kOpenSpeed : kCloseSpeed) * dt;
    if (m_phase >= pi) {
        m_phase = pi;
        m_state = 0;
        ended = true;
        return 1.0f;
    }
    return (std::sin(m_phase - pi / 2.0f) + 1.0f) / 2.0f;
}

// After an opening only 2D drawing is restored; the game state is left alone.
void FinishTransition(qelgame::CGUIForm& form, bool closing) {
    form.SetRender2D(1);
    if (!closing) return;
    LogGameStateChange(g_GameState, g_NextState);
    g_GameState = g_NextState;
}

void ApplyMenuCurve(qelgame::CGUIForm& form, CCurveMan& curve, float dt) {
    curve.Update(dt);
    const qelmath::Vec3 p = curve.GetCurrentPoint();
    form.SetAlpha(p.z);
    form.SetScale(p.x, p.x, p.x);
}

void DrawMenuCurtain(CCurveMan& curve) {
    if (g_blind) g_blind->RenderWithAlpha(curve.GetCurrentPoint().z * 0.5f);
}

bool EscapePressed(const qelgame::CGUIForm& form) {
    auto* core = form.GetCore();
    return core && core->GetInput() && core->GetInput()->IsVKey(27, 1);
}
