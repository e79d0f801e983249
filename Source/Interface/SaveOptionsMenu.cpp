// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveOptionsMenu.h"

#include "CreditsLayout.h"
#include "FrontMenuSlot.h"
#include "Game.h"
#include "GameApp.h"
#include "GameIni.h"
#include "OptionsMenu.h"
#include "UserList.h"
#include "qelgame/GUILabel.h"
#include "qelgame/GameCore.h"
#include "qelgame/ScriptFunctions.h"
#include "qelgame/TextManager.h"

namespace {
CSaveOptionsMenu* SaveOptionsMenu() { return MenuIn<CSaveOptionsMenu>(g_pSaveOptionsMenu); }
} // namespace

// Keeps the new mode. The requested device parameters become current, the chosen mode and its size
// go into the current user, the Video section of the ini gets five values, and the game returns to
// g_ReturnState.
void SaveOptionsBCYes() {
    if (CSaveOptionsMenu* menu = SaveOptionsMenu()) menu->Hide();
    g_DevParams = g_NewDevParams;
    // The requested record still holds the index of the mode it was copied
    // from; the mode kept is the chosen one, for the game and the profile alike.
    g_ModeIndex = g_ChosenModeIndex;
    g_CurrentUser.modeNumber = static_cast<uint32_t>(g_ChosenModeIndex + 1);   // counted from 1
    g_CurrentUser.width = static_cast<uint32_t>(g_NewDevParams.Width);
    g_CurrentUser.height = static_cast<uint32_t>(g_NewDevParams.Height);
    g_CurrentUser.fullScreen = static_cast<uint32_t>(g_NewDevParams.FullScreen);
    g_CurrentUser.wide = static_cast<uint32_t>(g_NewDevParams.Wide);
    // A user with an empty name is not saved to the user list, but the ini is still written.
    if (g_pUserList && !g_CurrentUser.name.empty()) g_pUserList->SaveUser(g_CurrentUser);
    IniWriteValues(GetIniPath(), L"Video",
                   {SIniValue::Int(L"FullScreen", g_DevParams.FullScreen), SIniValue::Int(L"Width", g_DevParams.Width),
                    SIniValue::Int(L"Height", g_DevParams.Height),
                    SIniValue::Int(L"RefreshRate", g_DevParams.RefreshRate), SIniValue::Int(L"Wide", g_DevParams.Wide)});
    g_NextState = g_ReturnState;
}

// Declining, or letting the countdown run out, still records the chosen mode index in the game and
// the user. It then asks for GS_ASK_REVERT and leaves g_DevParams as they were.
void SaveOptionsBCNo() {
    g_ModeIndex = g_ChosenModeIndex;
    g_CurrentUser.modeNumber = static_cast<uint32_t>(g_ChosenModeIndex + 1);
    if (CSaveOptionsMenu* menu = SaveOptionsMenu()) menu->Hide();
    g_NextState = GS_ASK_REVERT;
}

// Without a core or script object the form is still built, but neither answer is registered as a
// command.
CSaveOptionsMenu::CSaveOptionsMenu(qelgame::CGameCore* core) : CGUIForm(core) {
    if (!core || !core->GetScript()) return;
    core->GetScript()->AddCommand(L"SaveOptionsBCYes", SaveOptionsBCYes);
    core->GetScript()->AddCommand(L"SaveOptionsBCNo", SaveOptionsBCNo);
}

CSaveOptionsMenu::~CSaveOptionsMenu() { CGUIForm::Release(0); }

// After the base load, this sets the pivot, finds the Text label and reads the two halves of the
// message from the k_confirm_win texts. Stopping the transition leaves the form idle until Show.
int CSaveOptionsMenu::LoadProperty(TiXmlElement* element, int a, int b) {
    const int result = CGUIForm::LoadProperty(element, a, b);
    KorectOpornPoint2D(516.0f, 388.0f, 0.0f, 1, 1);
    m_text = GetChildAs<qelgame::CGUILabel>(L"Text");
    if (auto* texts = GetCore() ? GetCore()->GetTextManager() : nullptr) {
        m_text1 = texts->GetText(L"k_confirm_win", L"t_text1");
        m_text2 = texts->GetText(L"k_confirm_win", L"t_text2");
    }
    m_transition.Stop();
    return result;
}

// The message is built as first half, then separator, then the seconds left rounded by
// NearestIntHalfToZero, then a space, then the second half.
void CSaveOptionsMenu::ShowText(const wchar_t* separator) {
    if (!m_text) return;
    m_text->SetText(m_text1 + separator + std::to_wstring(NearestIntHalfToZero(m_countdown)) + L" " + m_text2);
}

// The argument is ignored. Every Show restarts the countdown at kCountdown and the entering
// transition from a fixed pose. The text uses a space here, but a line break while counting.
int CSaveOptionsMenu::Show(int) {
    ClearState();
    SetPosition2D(516.0f, 384.0f, 0.0f, 1);
    SetDirection2D(0.0f, 1.0f, 0.0f);
    m_transition.Begin(1);
    m_countdown = kCountdown;
    ShowText(L" ");
    return 1;
}

int CSaveOptionsMenu::Hide() {
    ClearState();
    m_transition.Begin(-1);
    return 1;
}

int CSaveOptionsMenu::UpdateTransition(float dt) {
    const int state = m_transition.State();
    bool ended = false;
    const float v = m_transition.Advance(dt, ended);
    if (state > 0) {
        SetAlpha(v);
        SetScale(0.2f + 0.8f * v, 0.2f + 0.8f * v, 1.0f);
        SetPosition2D(100.0f + 416.0f * v, 600.0f - 220.0f * v, 0.0f, 1);
    } else if (state < 0) {
        SetScale(1.0f - 0.5f * v, 1.0f - 0.5f * v, 1.0f);
        SetPosition2D(516.0f * (1.0f - v), 380.0f, 0.0f, 1);
        SetAlpha(1.0f - v);
    }
    if (ended) FinishTransition(*this, state < 0);
    return 1;
}

int CSaveOptionsMenu::Update(float dt, qelgame::CMouseCursor* cursor) {
    if (m_transition.State() != 0) {
        UpdateTransition(dt);
        return 0;
    }
    // The countdown runs only while idle, so transition time is not counted against the player.
    m_countdown -= dt;
    // Reaching zero calls SaveOptionsBCNo, which starts Hide. Later frames then run the transition
    // instead of counting further.
    if (m_countdown <= 0.0f) SaveOptionsBCNo();
    ShowText(L"\n ");
    const int result = CGUIForm::Update(dt, cursor);
    // Escape counts only if neither the countdown nor a button has started a transition this
    // frame, so No is not sent twice.
    if (m_transition.State() == 0 && EscapePressed(*this)) SaveOptionsBCNo();
    return result;
}
