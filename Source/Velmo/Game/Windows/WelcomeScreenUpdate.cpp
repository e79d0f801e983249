// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu's frame: its buttons (one per frame), the F11 switch and the
// living scene (suns, clouds, waves, the news mark, the feed and the palms).
#include <cmath>

#include "WelcomeScreen.h"

#include "Blind.h"
#include "BootyWin.h"
#include "DisplaySettings.h"
#include "FrontEndMenus.h"
#include "GameFlow.h"
#include "MaxAnim.h"
#include "MenuWindows.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "UserProfiles.h"
#include "VelmoRegistry.h"
#include "qelcore/InputSystem.h"
#include "qelcore/Log.h"
#include "qelcore/StringUtil.h"
#include "qelgame/GameCore.h"
#include "qelgame/StaticObject3D.h"

namespace {

// Gives null when there is no core, and every caller checks for that before using the input.
qelcore::CInputSystem* Input(qelgame::CGameCore* core) { return core ? core->GetInput() : nullptr; }

std::wstring CharacterName()
{
    return g_pPersonage ? qelcore::ReadUtf16Field(g_pPersonage->Data().name, std::size(g_pPersonage->Data().name))
                        : std::wstring();
}

} // namespace

// Form and animations update every frame the menu is visible. Scene and editor updates run only
// when no button took the frame, and the result is always 0.
int CWelcomeScreen::Update(float dt, qelgame::CMouseCursor* cursor)
{
    if (!GetVisible()) return 0;
    qelgame::CGUIForm::Update(dt, cursor);
    // Menu animations run at 0.7 of real time: a 0.1 s frame moves them 0.07 s.
    for (CMaxAnim* anim : m_anims)
        if (anim) anim->Update(dt * 0.7f, nullptr);
    // UpdateButtons returns 0 only when the options menu opened this frame. The scene and the
    // editor check then wait for the next frame.
    if (!UpdateButtons()) return 0;
    UpdateScene(dt);
    if (g_pCityWayEditor) CheckEditorCode(dt, cursor);
    return 0;
}

int CWelcomeScreen::UpdateButtons()
{
    // Play does not end the frame, so the buttons checked after it still count in the same frame.
    if (qelgame::IsClicked(m_bPlay)) OnPlay();
    // The options menu takes the frame: no other button counts with it.
    if (qelgame::IsClicked(m_bOptions) && IFrontEndMenus::Current().HasOptionsMenu()) {
        HideMenuWidgets();
        IGameFlow::Current().RequestState(GS_OPTIONS, GS_WORLD);
        return 0;
    }
    // The curtain gets this screen and the awards window in its slots. m_skipMusic keeps Hide and
    // the next Show from swapping the music. Input is cleared so the click does not reach the next
    // screen.
    if (qelgame::IsClicked(m_bAwards) && g_blind && g_pBootyWin) {
        g_blind->m_slots[CBlind::kSlotWelcome] = this;
        g_blind->m_slots[CBlind::kSlotBooty] = g_pBootyWin;
        m_skipMusic = 1;
        g_blind->Start(1.0f, 7.0f, 0.1f, nullptr);
        if (qelcore::CInputSystem* input = Input(m_core)) input->ClearAllState();
    }
    if (qelgame::IsClicked(m_bCredits)) {
        HideMenuWidgets();
        IGameFlow::Current().RequestState(GS_CREDITS, GS_WORLD);
        IFrontEndMenus::Current().CreditsFromMainMenu();
    }
    if (qelgame::IsClicked(m_bChangeUser)) OnChangeUser();
    if (qelgame::IsClicked(m_bExit)) QuitFromMenu();
    qelcore::CInputSystem* input = Input(m_core);
    // With cheats on, F11 flips full screen on the mode in force and asks the game flow to apply
    // it.
    if (IGameFlow::Current().CheatOn() && input && input->IsKey(qelcore::dik::F11, qelcore::INPUT_PRESSED)) {
        IDisplaySettings& display = IDisplaySettings::Current();
        SDisplayMode mode = display.ModeInForce();
        mode.fullScreen = !mode.fullScreen;
        display.PrepareMode(mode);
        IGameFlow::Current().RequestState(GS_ASK_MODE);
    }
    return 1;
}

// Returns 1 when there is no character or the save worked. On 0 the caller stops, so the character
// stays in memory.
int CWelcomeScreen::SaveBeforeLeaving()
{
    if (!g_pPersonage || SavePersonage()) return 1;
    qelcore::LogError(L"The player could not be saved; the player stays.");
    return 0;
}

void CWelcomeScreen::OnPlay()
{
    if (g_pPersonage) {
        CPersonageFields(g_pPersonage->Data()).NewsSeen() = 1;
        const std::wstring user = IUserProfiles::Current().CurrentUserName();
        // When the signed-in user is not the loaded character, that character is saved, released
        // and deleted. LoadPersonage keeps any existing character, so without this the wrong one
        // would play.
        if (!user.empty() && user != CharacterName()) {
            // Another user's character: kept in its own file before it goes.
            if (!SaveBeforeLeaving()) return;
            g_pPersonage->Release();
            delete g_pPersonage;
            g_pPersonage = nullptr;
        }
    }
    // Checked after the deletion above, since no user means there is no character to load.
    if (IUserProfiles::Current().CurrentUserName().empty()) {
        // Nobody to play as: a new player first.
        HideMenuWidgets();
        ShowCreateUserWindow(1);
        return;
    }
    // LoadPersonage leaves no character when the current user record has no name; the check below
    // catches that.
    LoadPersonage();
    if (!g_pPersonage) {
        qelcore::LogError(L"Fail start play! Personage do not created!!! Look like some error occuired!");
        return;
    }
    // A look id of -1 means no look has been chosen yet, so the gender window comes first. Input
    // is cleared only when that window opened.
    if (g_pPersonage->Data().lookId == -1) {
        if (g_blind && OpenGenderWindow(this)) {
            if (qelcore::CInputSystem* input = Input(m_core)) input->ClearAllState();
        }
        return;
    }
    // A character with a look plays on the city map; once the game is over the
    // end-of-game window opens instead.
    if (CPersonageFields(g_pPersonage->Data()).GameOver()) OpenEndOfGame(this);
    else OpenCityMap(this);
}

void CWelcomeScreen::OnChangeUser()
{
    // The change-player and new-player windows rely on this save.
    if (!SaveBeforeLeaving()) return;
    // The menu hides only if the change-player window actually opened.
    if (ShowChangePlayerWindow()) HideMenuWidgets();
}

void CWelcomeScreen::UpdateScene(float dt)
{
    UpdateSuns(dt);
    UpdateClouds(dt);
    // The phase grows 2 a second, so 3·sin runs from -3 to 3 and the news mark blinks once every π
    // seconds.
    m_newMessTime += 2.0f * dt;
    if (m_newMess) m_newMess->SetAlpha(3.0f * std::sin(m_newMessTime));
    // The waves' texture offset moves 0.25 a second and wraps at 1, a full cycle every 4 seconds.
    m_wavePhase += 0.25f * dt;
    if (m_wavePhase > 1.0f) m_wavePhase -= 1.0f;
    if (m_messListReady) m_messList.Update();
    for (auto* palm : m_palms)
        if (palm) palm->Update(dt, nullptr);
}

void CWelcomeScreen::UpdateSuns(float dt)
{
    // The oscillators are made on the first frame. Only slot 0 is tested because all slots are
    // filled together.
    if (!m_sunGlow[0]) {
        for (auto& glow : m_sunGlow) {
            glow = std::make_unique<CRandomOscillator>();
            glow->SetRanges(0.65f, 0.35f, 0.05f, 0.13f);
        }
    }
    for (auto& glow : m_sunGlow) glow->Update(dt);
    if (m_sun1) {
        m_sun1->SetAlpha(m_sunGlow[0]->GetValue());
        // The two suns turn in opposite directions at 0.1 a second.
        m_sun1->RotateAxisY(0.1f * dt);
    }
    if (m_sun2) {
        m_sun2->SetAlpha(m_sunGlow[1]->GetValue());
        m_sun2->RotateAxisY(-0.1f * dt);
    }
}

void CWelcomeScreen::UpdateClouds(float dt)
{
    // Group 0 drifts 1 unit a second and group 1 drifts 3.
    static constexpr float kSpeed[2] = {1.0f, 3.0f};
    for (int g = 0; g < 2; ++g)
        for (auto* cloud : m_clouds[static_cast<size_t>(g)]) {
            if (!cloud) continue;
            qelmath::Vec3 p = cloud->GetPosition3D();
            p.x -= kSpeed[g] * dt;
            // A cloud past -650 jumps to 500, a loop of 1150 units: 1150 s for group 0 and about
            // 383 s for group 1.
            if (p.x < -650.0f) p.x = 500.0f;
            cloud->SetPosition3D(p);
        }
}
