// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the front-end menus share: the eased opening/closing phase, the end
// of a transition, the motion-curve step and the dimming curtain.
class CCurveMan;
namespace qelgame { class CGUIForm; }

class CMenuTransition {
public:
    static constexpr float kOpenSpeed = 5.0f;
    static constexpr float kCloseSpeed = 7.0f;

    // state: 0 still, > 0 opening, < 0 closing.
    void Begin(int state) {
        m_state = state;
        m_phase = 0.0f;
    }
    void Stop() { m_state = 0; }
    int State() const { return m_state; }
    float Phase() const { return m_phase; }
    // Advances the phase of a running transition and returns the eased value
    // (0 at the start, 1 at the end). `ended` tells that this step finished it;
    // the state is then 0.
    float Advance(float dt, bool& ended);

private:
    int m_state = 0;
    float m_phase = 0.0f;
};

// The end of a transition: the form draws in 2D again; after a closing the
// game takes the state the menu's command asked for.
void FinishTransition(qelgame::CGUIForm& form, bool closing);
// The motion curve advances; the form takes its opacity (z) and uniform scale (x).
void ApplyMenuCurve(qelgame::CGUIForm& form, CCurveMan& curve, float dt);
// Dims the screen behind a menu at half the curve's opacity (when the curtain exists).
void DrawMenuCurtain(CCurveMan& curve);
// Escape pressed this frame (mode 1) on the form's input.
bool EscapePressed(const qelgame::CGUIForm& form);
