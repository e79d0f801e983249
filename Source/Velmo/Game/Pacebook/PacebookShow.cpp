// SPDX-License-Identifier: GPL-3.0-or-later
// Opening and closing the social network, its tab selection, its ways back
// (to the map or to the home it was opened from) and what a new player resets.
#include <cmath>

#include "Blind.h"
#include "CurveMan.h"
#include "FriendCard.h"
#include "HomeInterface.h"
#include "MainFrame.h"
#include "Pacebook.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "TabFriends.h"
#include "TabTasks.h"
#include "TutorialHints.h"
#include "UniHint.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelcore/StringUtil.h"
#include "qelgame/GUILabel.h"

void CPacebook::Show()
{
    m_closed = 0;
    Refresh();
}

void CPacebook::Refresh()
{
    SetVisible(1);
    if (g_pPersonage && m_userName) {
        const SPersonageData& d = g_pPersonage->Data();
        m_userName->SetText(qelcore::ReadUtf16Field(d.name, std::size(d.name)));
    }
    m_zoom->Reset();
    m_zoom->Start();
    MarkFriendCards();
    // After a level-up or a change of player the selected friend's texts are stale.
    if (CTabFriends* friends = FriendsTab(); friends && g_pPersonage) friends->Refresh();
    m_closed = 0;
    // A level already decided acts as the screen opens.
    if (CTabTasks* tasks = TasksTab()) tasks->Update(0.0f, nullptr);
    CheckCareerCards();
    if (g_pUniHint && g_pUniHint->m_shown) g_pUniHint->Hide();
}

// Friends of earlier levels are met, the current level's friend is the current one, the rest unknown.
void CPacebook::MarkFriendCards()
{
    if (!FriendsTab() || !g_pPersonage) return;
    const int level = g_pPersonage->Data().level;
    const int count = static_cast<int>(g_FriendCards.size());
    for (int i = 0; i < count; ++i) {
        CFriendCard* card = g_FriendCards[static_cast<size_t>(i)];
        if (!card) continue;
        if (i < level) card->SetState(CFriendCard::kMet);
        else if (level < count) card->SetState(i == level ? CFriendCard::kCurrent : CFriendCard::kUnknown);
    }
}

void CPacebook::Hide()
{
    m_closed = 1;
    Close();
    if (!m_menuRequested && g_pMainFrame && g_pPersonage && g_pPersonage->Data().tutorialStep == 12) {
        if (qelgame::CStaticObject3D* anchor = g_pMainFrame->GetHintAnchor()) {
            const qelmath::Vec3 p = anchor->GetPosition3D();
            g_TutorialHints.ShowNextHint(p.x, p.y, p.z, 1, 1, 4);
            CPersonageFields fields(g_pPersonage->Data());
            fields.TutorialPrompt(0) = 0;
            fields.TutorialPrompt(1) = 0;
        }
    }
    if (CTabTasks* tasks = TasksTab()) tasks->ReleaseEffects();
}

void CPacebook::Close()
{
    SetVisible(0);
    if (m_returnMode == kReturnToMap) {
        if (g_pMainFrame) g_pMainFrame->SetVisible(1);
        CVelmo::ShowBuildings();
        // The level's tasks are all done: the next level starts from empty bars.
        if (g_pPersonage && std::abs(g_pPersonage->Data().taskBar - 1.0f) < 0.01f)
            if (CTabTasks* tasks = TasksTab()) tasks->ResetForNextLevel();
    } else if (m_returnHome) {
        m_returnHome->SetVisible(1);
    }
    m_closed = 1;
}

void CPacebook::HideTabs()
{
    for (qelgame::CGUIBaseObject* button : m_tabButtons)
        if (button) button->SetEnable(1);
}

void CPacebook::SelectTab(int tab)
{
    if (tab < 0 || tab >= kTabCount) return;
    m_currentTab = tab;
    HideTabs();
    if (qelgame::CGUIBaseObject* button = m_tabButtons[static_cast<size_t>(tab)]) button->SetEnable(0);
    if (tab == kTabCareer) CheckCareerCards();
}

void CPacebook::SetReturnHome(CHomeInterface* home)
{
    m_returnHome = home;
    m_returnMode = home ? kReturnToHome : kReturnToMap;
}
