// SPDX-License-Identifier: GPL-3.0-or-later
#include "OptionsMenu.h"

#include "FrontMenuSlot.h"
#include "Game.h"
#include "GameApp.h"
#include "GameIni.h"
#include "GlobalCurves.h"
#include "UserList.h"
#include "VelmoRegistry.h"
#include "WelcomeScreen.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/WindowSystem.h"
#include "qelgame/GUICheckBox.h"
#include "qelgame/GUILabel.h"
#include "qelgame/GUISlider.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/ScriptFunctions.h"

namespace {
// Null when the options slot is empty or holds another kind of menu; each command checks it before
// use.
COptionsMenu* OptionsMenu() { return MenuIn<COptionsMenu>(g_pOptionsMenu); }
// 1 picks the closing that slides to the left edge at half scale (state -2), used when the options
// were opened from the escape menu; 0 picks the closing that shrinks towards (150, 320) (state
// -1).
int CloseStyle() { return g_ReturnState == GS_ESC ? 1 : 0; }
// A missing check box counts as unticked.
bool Ticked(const qelgame::CGUICheckBox* box) { return box && box->GetCheck(); }

// False without a window or when the chosen index lies outside g_DisplayModes; otherwise the
// window's IsModeFullScreen answer for that mode's width and height.
bool ChosenModeForcesFullScreen(const COptionsMenu& menu) {
    auto* core = menu.GetCore();
    if (!core || !core->GetWindow()) return false;
    if (g_ChosenModeIndex < 0 || g_ChosenModeIndex >= static_cast<int>(g_DisplayModes.size())) return false;
    const auto& mode = g_DisplayModes[static_cast<size_t>(g_ChosenModeIndex)];
    return core->GetWindow()->IsModeFullScreen(mode.width, mode.height);
}
} // namespace

// The volumes Cancel restores; Show and Apply set them to the ones in use.
float g_SavedSoundVolume = 0.5f;
float g_SavedEffectVolume = 0.5f;
float g_SavedMusicVolume = 0.5f;
// One index for both g_DisplayModes and g_ResolutionTexts: LoadProperty builds one text per mode
// in the same order, so the same index names the same mode in each.
int g_ChosenModeIndex = 0;
// The player's own full-screen choice, kept while a forcing mode ticks and disables the box, so
// stepping back can restore it.
int g_FullScreenChoice = 1;
// 1 when the renderer reports GetTempWideRegim; Update enables the wide box only then, and only
// with full screen ticked.
int g_WideAvailable = 0;
// optionB as it was at Show; Cancel puts it back because Update writes the cursor box into optionB
// on every frame at rest.
int g_KeptBigCursor = 0;
// Rebuilt by every LoadProperty from g_DisplayModes.
std::vector<std::wstring> g_ResolutionTexts;

// Without a core or a script, none of the five commands is registered.
COptionsMenu::COptionsMenu(qelgame::CGameCore* core) : CGUIForm(core) {
    if (!core || !core->GetScript()) return;
    auto* script = core->GetScript();
    script->AddCommand(L"OptionsBCApply", OptionsBCApply);
    script->AddCommand(L"OptionsBCCancel", OptionsBCCancel);
    script->AddCommand(L"OptionsBCLeft", OptionsBCLeft);
    script->AddCommand(L"OptionsBCRight", OptionsBCRight);
    script->AddCommand(L"OptionsBCCredits", OptionsBCCredits);
}

COptionsMenu::~COptionsMenu() { CGUIForm::Release(0); }

// The children are looked up by name after the base load; any that is missing stays null, and
// every use checks it.
int COptionsMenu::LoadProperty(TiXmlElement* element, int a, int b) {
    const int result = CGUIForm::LoadProperty(element, a, b);
    KorectOpornPoint2D(516.0f, 388.0f, 0.0f, 1, 1);
    m_music = GetChildAs<qelgame::CGUISlider>(L"SlayderMusik");
    m_sound = GetChildAs<qelgame::CGUISlider>(L"SlayderSound");
    m_effects = GetChildAs<qelgame::CGUISlider>(L"SlayderSreda");
    m_set = GetChildAs<qelgame::CGUILabel>(L"LSet");
    m_full = GetChildAs<qelgame::CGUICheckBox>(L"CheckFull");
    m_wide = GetChildAs<qelgame::CGUICheckBox>(L"CheckWide");
    m_tips = GetChildAs<qelgame::CGUICheckBox>(L"CheckTips");
    m_cursor = GetChildAs<qelgame::CGUICheckBox>(L"CheckCursor");
    m_transition.Stop();
    // Each mode gives a text such as "1280 x 720"; clearing first keeps a reload from adding the
    // modes twice.
    g_ResolutionTexts.clear();
    for (const auto& mode : g_DisplayModes)
        g_ResolutionTexts.push_back(std::to_wstring(mode.width) + L" x " + std::to_wstring(mode.height));
    return result;
}

// An index outside the texts, as with no display modes, blanks the label.
void COptionsMenu::ShowChosenMode() {
    if (!m_set) return;
    const bool valid = g_ChosenModeIndex >= 0 && g_ChosenModeIndex < static_cast<int>(g_ResolutionTexts.size());
    m_set->SetText(valid ? g_ResolutionTexts[static_cast<size_t>(g_ChosenModeIndex)] : std::wstring());
}

// The menu shows what the window runs at, which is not always what was asked:
// a full-screen window fills the desktop whatever its mode, and the desktop may
// refuse a window. Without a window the mode asked for stands.
void COptionsMenu::TakeModeInUse() {
    // A window that reports a zero or negative size is treated like no window: the chosen mode
    // stands.
    qelcore::CWindowSystem* window = GetCore() ? GetCore()->GetWindow() : nullptr;
    const int width = window ? window->GetWidth() : 0, height = window ? window->GetHeight() : 0;
    if (width <= 0 || height <= 0) {
        ShowChosenMode();
        return;
    }
    // The box follows what the window does, not what was asked.
    g_FullScreenChoice = window->IsFullScreen() ? 1 : 0;
    // The first mode with the window's exact width and height becomes the chosen one.
    for (size_t i = 0; i < g_DisplayModes.size(); ++i)
        if (g_DisplayModes[i].width == width && g_DisplayModes[i].height == height) {
            g_ChosenModeIndex = static_cast<int>(i);
            ShowChosenMode();
            return;
        }
    // The label first shows the chosen mode, possibly blank, then takes the window's own size.
    ShowChosenMode();
    // A size outside the list (a desktop the modes do not name): shown as it is.
    if (m_set) m_set->SetText(std::to_wstring(width) + L" x " + std::to_wstring(height));
}

// Style 0 grows in from (616, 450) as state 1; any other style drops in from y -200 as state 2;
// the index and full-screen choice come from the current parameters, are replaced by what the
// window runs at in TakeModeInUse, and only then tick the boxes, with RefreshFullScreenCheck last
// so that a forcing mode overrides the box.
int COptionsMenu::Show(int style) {
    ClearState();
    if (style == 0) {
        SetPosition2D(616.0f, 450.0f, 0.0f, 1);
        m_transition.Begin(1);
    } else {
        SetPosition2D(516.0f, -200.0f, 0.0f, 1);
        m_transition.Begin(2);
    }
    if (m_music) m_music->SetValue(g_MusicVolume);
    if (m_sound) m_sound->SetValue(g_SoundVolume);
    if (m_effects) m_effects->SetValue(g_EffectVolume);
    // What cancel goes back to: the volumes heard when the menu opened.
    g_SavedSoundVolume = g_SoundVolume;
    g_SavedEffectVolume = g_EffectVolume;
    g_SavedMusicVolume = g_MusicVolume;
    g_ChosenModeIndex = g_ModeIndex;
    // Example: g_ModeIndex 7 with only 5 texts gives index 0.
    if (g_ChosenModeIndex < 0 || g_ChosenModeIndex >= static_cast<int>(g_ResolutionTexts.size())) g_ChosenModeIndex = 0;
    g_FullScreenChoice = g_DevParams.FullScreen;
    TakeModeInUse();
    if (m_full) m_full->SetCheck(g_FullScreenChoice);
    if (m_tips) m_tips->SetCheck(static_cast<int>(g_CurrentUser.optionA));
    if (m_cursor) m_cursor->SetCheck(static_cast<int>(g_CurrentUser.optionB));
    if (m_wide) m_wide->SetCheck(g_DevParams.Wide);
    // Nothing left pending from an earlier visit carries over.
    g_NewDevParams = g_DevParams;
    g_KeptBigCursor = static_cast<int>(g_CurrentUser.optionB);
    RefreshFullScreenCheck();
    g_curveOptionsMenu.Reset();
    g_curveOptionsMenu.Start();
    return 1;
}

// With a window, the box and a valid index, a forcing mode ticks and disables the box and any
// other mode enables it with the player's choice; without them the box is left as it is, while
// g_WideAvailable is always refreshed.
int COptionsMenu::RefreshFullScreenCheck() {
    auto* core = GetCore();
    if (core && core->GetWindow() && m_full &&
        g_ChosenModeIndex >= 0 && g_ChosenModeIndex < static_cast<int>(g_DisplayModes.size())) {
        const auto& mode = g_DisplayModes[static_cast<size_t>(g_ChosenModeIndex)];
        if (core->GetWindow()->IsModeFullScreen(mode.width, mode.height)) {
            m_full->SetEnable(0);
            m_full->SetCheck(1);
        } else {
            m_full->SetEnable(1);
            m_full->SetCheck(g_FullScreenChoice);
        }
    }
    g_WideAvailable = core && core->GetRender() && core->GetRender()->GetTempWideRegim() ? 1 : 0;
    return 1;
}

// Any nonzero style gives the -2 closing and 0 gives -1; the volumes as they stand when Hide is
// called are written to the Game section of the ini file.
int COptionsMenu::Hide(int style) {
    m_transition.Begin(style != 0 ? -2 : -1);
    ClearState();
    IniWriteValues(GetIniPath(), L"Game",
                   {SIniValue::Float(L"SoundVolume", g_SoundVolume), SIniValue::Float(L"MusikVolume", g_MusicVolume),
                    SIniValue::Float(L"EffectVolume", g_EffectVolume)});
    g_curveOptionsMenu.StartBack();
    return 1;
}

// The index is taken without a range check; ShowChosenMode blanks the label for one out of range.
void COptionsMenu::SelectMode(int index) {
    g_ChosenModeIndex = index;
    ShowChosenMode();
}

// The options menu's frame: transitions, the check boxes that depend on
// each other, the sliders heard at once, Escape.
void ApplyGroupVolumes() {
    // Groups 0, 2 and 1 take the sound, effect and music volumes, the same mapping FollowSliders
    // uses.
    if (!g_pShellSound) return;
    g_pShellSound->SetVolume(0, g_SoundVolume);
    g_pShellSound->SetVolume(2, g_EffectVolume);
    g_pShellSound->SetVolume(1, g_MusicVolume);
}

// Example at v = 0.5: state 2 gives scale 0.6, y 90, alpha 0.5; state -2 gives scale 0.75, x 258,
// alpha 0.5.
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
    // Any other state stops the transition and leaves the scale at 1.
    default:
        m_transition.Stop();
        break;
    }
    SetScale(scale, scale, 1.0f);
    // A finished closing hands the game the state set by the command that closed the menu.
    if (ended) FinishTransition(*this, state < 0);
    ApplyMenuCurve(*this, g_curveOptionsMenu, dt);
    SetPosition3D(0.0f, 0.0f, 0.0f);
    return 1;
}

// A volume changes only when its slider's value differs from it, and only that group is sent to
// the sound system; a missing slider leaves its volume alone.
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
    // Disabled boxes are drawn at half opacity; this runs before the transition check, so it
    // applies during transitions too.
    for (auto* check : {m_full, m_wide})
        if (check) check->SetAlpha(check->GetEnable() ? 1.0f : 0.5f);
    if (m_transition.State() != 0) {
        UpdateTransition(dt);
        return 0;
    }
    const int result = CGUIForm::Update(dt, cursor);
    // A button's command may have begun closing during the form's update; then the rest is
    // skipped.
    if (m_transition.State() != 0) return result;   // a button closed the menu
    // The cursor option follows its box at once; Cancel restores it from g_KeptBigCursor.
    if (m_cursor) g_CurrentUser.optionB = static_cast<uint32_t>(m_cursor->GetCheck());
    // The wide box is usable only with full screen ticked and wide available; otherwise it is
    // unticked and disabled.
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
    // Escape acts as Cancel, after the sliders have been followed this frame.
    if (EscapePressed(*this)) OptionsBCCancel();
    return result;
}

// Nothing is drawn when hidden; otherwise the curtain dims the screen behind at half the curve's
// opacity before the form draws.
int COptionsMenu::Render() {
    if (!GetVisible()) return 0;
    DrawMenuCurtain(g_curveOptionsMenu);
    return CGUIForm::Render();
}

// The options menu's buttons: apply, cancel, the resolution arrows, credits.
void COptionsMenu::StepMode(int delta) {
    // The index is clamped to [0, last]: with 4 texts, index 0 and a step of -1 gives 0; with no
    // texts, last is -1 and the index ends at 0.
    const int last = static_cast<int>(g_ResolutionTexts.size()) - 1;
    int index = g_ChosenModeIndex + delta;
    if (index > last) index = last;
    if (index < 0) index = 0;
    SelectMode(index);
    if (!m_full || !GetCore() || !GetCore()->GetWindow()) return;
    const bool forced = ChosenModeForcesFullScreen(*this);
    // Stepping left onto a mode that does not force full screen restores the player's choice;
    // stepping right onto a forcing mode keeps the choice, then ticks and disables the box.
    if (delta < 0 && !m_full->GetEnable() && !forced) {
        m_full->SetEnable(1);
        m_full->SetCheck(g_FullScreenChoice);
    } else if (delta > 0 && m_full->GetEnable() && forced) {
        m_full->SetEnable(0);
        g_FullScreenChoice = m_full->GetCheck();
        m_full->SetCheck(1);
    }
}

void OptionsBCLeft() {
    if (COptionsMenu* menu = OptionsMenu()) menu->StepMode(-1);
}

void OptionsBCRight() {
    if (COptionsMenu* menu = OptionsMenu()) menu->StepMode(+1);
}

// The menu starts closing first; the new parameters begin as a copy of the current ones, then take
// the boxes and the chosen mode with its last listed refresh rate.
void OptionsBCApply() {
    COptionsMenu* menu = OptionsMenu();
    if (menu) menu->Hide(CloseStyle());
    g_NewDevParams = g_DevParams;
    if (menu) {
        g_NewDevParams.FullScreen = Ticked(menu->m_full) ? 1 : 0;
        g_NewDevParams.Wide = Ticked(menu->m_wide) ? 1 : 0;
    }
    if (g_ChosenModeIndex >= 0 && g_ChosenModeIndex < static_cast<int>(g_DisplayModes.size())) {
        const auto& mode = g_DisplayModes[static_cast<size_t>(g_ChosenModeIndex)];
        g_NewDevParams.Width = mode.width;
        g_NewDevParams.Height = mode.height;
        if (!mode.refreshRates.empty()) g_NewDevParams.RefreshRate = mode.refreshRates.back();
    }
    // Example: only the wide box changed gives GS_ASK_WIDE; a new width with a new wide still
    // gives GS_ASK_MODE.
    if (g_NewDevParams.FullScreen != g_DevParams.FullScreen || g_NewDevParams.Width != g_DevParams.Width ||
        g_NewDevParams.Height != g_DevParams.Height)
        g_NextState = GS_ASK_MODE;
    else if (g_NewDevParams.Wide != g_DevParams.Wide)
        g_NextState = GS_ASK_WIDE;
    else
        g_NextState = g_ReturnState;
    if (menu && menu->m_tips) g_CurrentUser.optionA = static_cast<uint32_t>(menu->m_tips->GetCheck());
    if (menu && menu->m_cursor) g_CurrentUser.optionB = static_cast<uint32_t>(menu->m_cursor->GetCheck());
    // A later Cancel returns to the volumes applied here.
    g_SavedSoundVolume = g_SoundVolume;
    g_SavedEffectVolume = g_EffectVolume;
    g_SavedMusicVolume = g_MusicVolume;
    // The profile keeps the player's volumes: the player load applies them over game.ini's.
    g_CurrentUser.soundVolume = g_SoundVolume;
    g_CurrentUser.effectVolume = g_EffectVolume;
    g_CurrentUser.musicVolume = g_MusicVolume;
    // The profile, now holding the volumes too, is saved only for a user with a name.
    if (g_pUserList && !g_CurrentUser.name.empty()) g_pUserList->SaveUser(g_CurrentUser);
    if (g_pWelcomeScreen) g_pWelcomeScreen->SetEnable(1);
}

// Restores the volumes saved at Show or at the last Apply, puts back the cursor option kept at
// Show, and applies the volumes so the restored ones are heard.
void OptionsBCCancel() {
    if (COptionsMenu* menu = OptionsMenu()) menu->Hide(CloseStyle());
    g_SoundVolume = g_SavedSoundVolume;
    g_EffectVolume = g_SavedEffectVolume;
    g_MusicVolume = g_SavedMusicVolume;
    g_CurrentUser.optionB = static_cast<uint32_t>(g_KeptBigCursor);
    g_NextState = g_ReturnState;
    ApplyGroupVolumes();
    if (g_pWelcomeScreen) g_pWelcomeScreen->SetEnable(1);
}

// Always uses the closing of style 1 and goes to GS_WORLD, with g_OpenCreditsRequest raised.
void OptionsBCCredits() {
    if (g_pWelcomeScreen) g_pWelcomeScreen->SetEnable(1);
    g_OpenCreditsRequest = 1;
    if (COptionsMenu* menu = OptionsMenu()) menu->Hide(1);
    g_NextState = GS_WORLD;
}
