// SPDX-License-Identifier: GPL-3.0-or-later
#include "OptionsMenu.h"

#include "GameApp.h"
#include "Game.h"
#include "GameIni.h"
#include "GlobalCurves.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/WindowSystem.h"
#include "qelgame/GUICheckBox.h"
#include "qelgame/GUILabel.h"
#include "qelgame/GUISlider.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/ScriptFunctions.h"

float g_SavedSoundVolume = 0.5f;
float g_SavedEffectVolume = 0.5f;
float g_SavedMusicVolume = 0.5f;
int g_ChosenModeIndex = 0;
int g_FullScreenChoice = 1;
int g_WideAvailable = 0;
int g_KeptBigCursor = 0;
std::vector<std::wstring> g_ResolutionTexts;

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
    g_ResolutionTexts.clear();
    for (const auto& mode : g_DisplayModes)
        g_ResolutionTexts.push_back(std::to_wstring(mode.width) + L" x " + std::to_wstring(mode.height));
    return result;
}

void COptionsMenu::ShowChosenMode() {
    if (!m_set) return;
    const bool valid = g_ChosenModeIndex >= 0 && g_ChosenModeIndex < static_cast<int>(g_ResolutionTexts.size());
    m_set->SetText(valid ? g_ResolutionTexts[static_cast<size_t>(g_ChosenModeIndex)] : std::wstring());
}

// The menu shows what the window runs at, which is not always what was asked:
// a full-screen window fills the desktop whatever its mode, and the desktop may
// refuse a window. Without a window the mode asked for stands.
void COptionsMenu::TakeModeInUse() {
    qelcore::CWindowSystem* window = GetCore() ? GetCore()->GetWindow() : nullptr;
    const int width = window ? window->GetWidth() : 0, height = window ? window->GetHeight() : 0;
    if (width <= 0 || height <= 0) {
        ShowChosenMode();
        return;
    }
    g_FullScreenChoice = window->IsFullScreen() ? 1 : 0;
    for (size_t i = 0; i < g_DisplayModes.size(); ++i)
        if (g_DisplayModes[i].width == width && g_DisplayModes[i].height == height) {
            g_ChosenModeIndex = static_cast<int>(i);
            ShowChosenMode();
            return;
        }
    ShowChosenMode();
    // A size outside the list (a desktop the modes do not name): shown as it is.
    if (m_set) m_set->SetText(std::to_wstring(width) + L" x " + std::to_wstring(height));
}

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
    if (g_ChosenModeIndex < 0 || g_ChosenModeIndex >= static_cast<int>(g_ResolutionTexts.size())) g_ChosenModeIndex = 0;
    g_FullScreenChoice = g_DevParams.FullScreen;
    TakeModeInUse();
    if (m_full) m_full->SetCheck(g_FullScreenChoice);
    if (m_tips) m_tips->SetCheck(static_cast<int>(g_CurrentUser.optionA));
    if (m_cursor) m_cursor->SetCheck(static_cast<int>(g_CurrentUser.optionB));
    if (m_wide) m_wide->SetCheck(g_DevParams.Wide);
    g_NewDevParams = g_DevParams;
    g_KeptBigCursor = static_cast<int>(g_CurrentUser.optionB);
    RefreshFullScreenCheck();
    g_curveOptionsMenu.Reset();
    g_curveOptionsMenu.Start();
    return 1;
}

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

int COptionsMenu::Hide(int style) {
    m_transition.Begin(style != 0 ? -2 : -1);
    ClearState();
    IniWriteValues(GetIniPath(), L"Game",
                   {SIniValue::Float(L"SoundVolume", g_SoundVolume), SIniValue::Float(L"MusikVolume", g_MusicVolume),
                    SIniValue::Float(L"EffectVolume", g_EffectVolume)});
    g_curveOptionsMenu.StartBack();
    return 1;
}

void COptionsMenu::SelectMode(int index) {
    g_ChosenModeIndex = index;
    ShowChosenMode();
}
