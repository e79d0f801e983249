// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options menu: three volume sliders, the resolution, full screen and
// widescreen, tips and the big cursor. Display changes go to the game object.
#include <string>
#include <vector>
#include "MenuTransition.h"
#include "qelgame/GUIForm.h"

namespace qelgame { class CGUISlider; class CGUILabel; class CGUICheckBox; }

class COptionsMenu : public qelgame::CGUIForm {
public:
    explicit COptionsMenu(qelgame::CGameCore* core);
    ~COptionsMenu() override;

    int Update(float dt, qelgame::CMouseCursor* cursor) override;
    int Render() override;
    int LoadProperty(TiXmlElement* element, int a = 0, int b = 0) override;

    virtual int UpdateTransition(float dt);
    // style 0: from the main menu (slides in from the lower right); other: from the Esc menu (drops in).
    virtual int Show(int style);
    virtual int Hide(int style);
    virtual int RefreshFullScreenCheck();

    // The resolution at that place of the mode list becomes the chosen one.
    void SelectMode(int index);
    void StepMode(int delta);   // -1 left, +1 right
    int GetTransitionState() const { return m_transition.State(); }

    qelgame::CGUISlider* m_music = nullptr;
    qelgame::CGUISlider* m_sound = nullptr;
    qelgame::CGUISlider* m_effects = nullptr;
    qelgame::CGUILabel* m_set = nullptr;
    qelgame::CGUICheckBox* m_full = nullptr;
    qelgame::CGUICheckBox* m_wide = nullptr;
    qelgame::CGUICheckBox* m_tips = nullptr;
    qelgame::CGUICheckBox* m_cursor = nullptr;

private:
    void ShowChosenMode();
    void TakeModeInUse();
    void FollowSliders();
    CMenuTransition m_transition;
};

// Working values the options menu shares with the game object.
extern float g_SavedSoundVolume;
extern float g_SavedEffectVolume;
extern float g_SavedMusicVolume;
extern int g_ChosenModeIndex;
extern int g_FullScreenChoice;      // the player's choice while the chosen mode forces full screen
extern int g_WideAvailable;
extern int g_KeptBigCursor;
extern std::vector<std::wstring> g_ResolutionTexts;

// The sound system's group volumes from the game's three volumes.
void ApplyGroupVolumes();

void OptionsBCApply();
void OptionsBCCancel();
void OptionsBCLeft();
void OptionsBCRight();
void OptionsBCCredits();
