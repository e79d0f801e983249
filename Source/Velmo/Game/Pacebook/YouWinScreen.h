// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level-won screen: ribbons slide in over turning suns with a "Level
// complete" plate, fireworks go up every three to four seconds, the player's
// figure and the level friend's card slide in, and the friend lists the next
// level's tasks. BNext returns to the city map, where the level advances.
#include <array>

#include "CurtainTarget.h"
#include "HintPlacement.h"
#include "ParentForYouWinScreenAndYouLoseScreen.h"
#include "RandomTimer.h"
#include "qelgame/GUIForm.h"

class CMaxAnim;
class CCurveParticle;

class CYouWinScreen : public qelgame::CGUIForm,
                      public CParentForYouWinScreenAndYouLoseScreen,
                      public TCurtainHooks<CYouWinScreen> {
public:
    static constexpr const wchar_t* kLayoutFile = L"Data\\Velmo\\XMLs\\YouWinScreen.xml";
    static constexpr const wchar_t* kSceneModel = L"Vm_win_screen.QELM";
    static constexpr const wchar_t* kSceneAnim = L"Data\\Velmo\\Animations\\Vm_win_screen.xaf";
    static constexpr int kSceneParts = 9;
    static constexpr int kFireworks = 3;
    static constexpr int kWonTrophy = 0, kStreakTrophy = 3, kStreakLength = 5;
    static constexpr float kSunTurn = 0.1f;     // radians per second
    static constexpr float kScenePace = 0.75f;  // the scene runs at three quarters of real time
    // The tutorial's step before its hint about a level's tasks, and that hint's text here.
    static constexpr int kBannerPlate = 7, kBannerText = 8;   // the LEVEL COMPLETE plate and its text
    static constexpr int kTutorialTasksStep = 11;
    static constexpr const wchar_t* kTutorialTasksKey = L"t_hint_levelwon_nexttasks";

    explicit CYouWinScreen(qelgame::CGameCore* core);
    ~CYouWinScreen() override;

    void LoadForm();
    void ReleaseForm();
    void Show();
    void Hide();
    int IsClosed() const { return m_closed; }
    using qelgame::CGUIForm::Load;
    int Load(int flags) override;
    int UnLoad(int flags) override;
    int Update(float dt, qelgame::CMouseCursor* cursor) override;
    int Render() override;

    // Launches one of the three fireworks, chosen by qel::Rand; the chosen index.
    static int PlayRandomEffect();
    static CCurveParticle* Firework(int i) { return s_fireworks.at(static_cast<size_t>(i)); }
    CMaxAnim* ScenePart(int i) const { return m_scene.at(static_cast<size_t>(i)); }
    qelgame::CGUIBaseObject* NextButton() const { return m_next; }
    // Where the LEVEL COMPLETE banner stands on the screen; false without its models.
    bool BannerRect(hintplace::SRect& rect) const;

private:
    void CountStreak();
    void UpdateTutorial();
    void CreateFireworks();

    int m_closed = 1;
    qelgame::CGUIBaseObject *m_back = nullptr, *m_sun0 = nullptr, *m_sun1 = nullptr, *m_next = nullptr;
    std::array<CMaxAnim*, kSceneParts> m_scene{};
    CRandomTimer m_fireworkTimer{3.0f, 4.0f};
    // One screen at a time: the timer's callback reaches the fireworks through this table.
    static std::array<CCurveParticle*, kFireworks> s_fireworks;
};
