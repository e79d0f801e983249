// SPDX-License-Identifier: GPL-3.0-or-later
// The options menu's frame: transitions, the check boxes that depend on
// each other, the sliders heard at once, Escape.
#include "OptionsMenu.h"

#include "Game.h"
#include "GlobalCurves.h"
#include "qelgame/GUICheckBox.h"
#include "qelgame/GUISlider.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"

// Sends the game's three volumes to the shell sound system's groups: sound to 0, music to 1 and
// effects to 2, the same mapping FollowSliders uses. Without a sound system it does nothing.
void ApplyGroupVolumes() {
    if (!g_pShellSound) return;
    g_pShellSound->SetVolume(0, g_SoundVolume);
    g_pShellSound->SetVolume(2, g_EffectVolume);
    g_pShellSound->SetVolume(1, g_MusicVolume);
}

// Moves the form by transition state as v runs from 0 to 1. States 1 and 2 enter, growing from
// scale 0.2 to 1 and fading in. States -1 and -2 leave. For example, state 1 at v = 0.5 gives
// scale 0.6 at (576, 400). Any other state stops the transition and leaves the scale at 1.
int COptionsMenu::UpdateTransition(float dt) {
    const int state = m_transition.State();
    bool ended = false;
    const float v = m_transition.Advance(dt, ended);
    float scale = 1.0f;
    switch (state) {
    case 1:
        scale = 0.2f + 0.8f * v;
        SetPosition2D(636.0f - 120.0f * v, 420.0f - 40.0f * v, 0.0f, 1);
        SetAlpha(v);
        break;
    case 2:
        scale = 0.2f + 0.8f * v;
        SetPosition2D(516.0f, -200.0f + 580.0f * v, 0.0f, 1);
        SetAlpha(v);
        break;
    case -1:
        scale = 1.0f - 0.8f * v;
        SetPosition2D(516.0f - 366.0f * v, 380.0f - 60.0f * v, 0.0f, 1);
        SetAlpha(1.0f - v);
        break;
    case -2:
        scale = 1.0f - 0.5f * v;
        SetPosition2D(516.0f * (1.0f - v), 380.0f, 0.0f, 1);
        SetAlpha(1.0f - v);
        break;
    default:
        m_transition.Stop();
        break;
    }
    SetScale(scale, scale, 1.0f);
    // The second argument tells FinishTransition whether a leaving (negative) state just ended.
    if (ended) FinishTransition(*this, state < 0);
    ApplyMenuCurve(*this, g_curveOptionsMenu, dt);
    SetPosition3D(0.0f, 0.0f, 0.0f);
    return 1;
}

// A slider whose value differs from its volume writes that value into the volume and into the
// matching sound group at once, so a drag is heard while it moves. Missing or unchanged sliders
// are skipped.
void COptionsMenu::FollowSliders() {
    struct { qelgame::CGUISlider* slider; float* volume; int group; } const follow[] = {
        {m_sound, &g_SoundVolume, 0}, {m_effects, &g_EffectVolume, 2}, {m_music, &g_MusicVolume, 1}};
    for (const auto& f : follow) {
        if (!f.slider || f.slider->GetValue() == *f.volume) continue;
        *f.volume = f.slider->GetValue();
        if (g_pShellSound) g_pShellSound->SetVolume(f.group, *f.volume);
    }
}

int COptionsMenu::Update(float dt, qelgame::CMouseCursor* cursor) {
    // The full screen and widescreen boxes are drawn at half alpha while disabled, even during a
    // transition.
    for (auto* check : {m_full, m_wide})
        if (check) check->SetAlpha(check->GetEnable() ? 1.0f : 0.5f);
    // While a transition runs, the form takes no input and Update returns 0.
    if (m_transition.State() != 0) {
        UpdateTransition(dt);
        return 0;
    }
    const int result = CGUIForm::Update(dt, cursor);
    if (m_transition.State() != 0) return result;   // a button closed the menu
    // The big-cursor box is copied into the current user's optionB on every idle frame.
    if (m_cursor) g_CurrentUser.optionB = static_cast<uint32_t>(m_cursor->GetCheck());
    // Widescreen is offered only when full screen is ticked and g_WideAvailable is set. Otherwise
    // it is disabled and unticked, so a windowed choice never keeps a wide one.
    if (m_wide) {
        const bool full = m_full && m_full->GetCheck();
        if (full && g_WideAvailable) {
            m_wide->SetEnable(1);
        } else {
            m_wide->SetEnable(0);
            m_wide->SetCheck(0);
        }
    }
    FollowSliders();
    if (EscapePressed(*this)) OptionsBCCancel();
    return result;
}

int COptionsMenu::Render() {
    if (!GetVisible()) return 0;
    DrawMenuCurtain(g_curveOptionsMenu);
    return CGUIForm::Render();
}
