// SPDX-License-Identifier: GPL-3.0-or-later
#include "VelmoTaskScreens.h"

#include "CityMapButtons.h"
#include "GiveTrophyWin.h"
#include "ManOfTheYearWin.h"
#include "MessFromFriend.h"
#include "Personage.h"
#include "TutorialHints.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "WelcomeScreen.h"

namespace {

// At most one friend letter waits: a second ComposeTaskMessage while trophies are announced
// overwrites its level, title and text.
struct SWaitingLetters {
    bool friendLetter = false;
    int level = 0;
    std::wstring title, text;
    bool manOfTheYear = false;
};
// Emptied by assigning {}, both after ShowWaitingLetters has shown its contents and by
// DropWaitingLetters.
SWaitingLetters g_waiting;

void ComposeFriendLetter(int level, const std::wstring& title, const std::wstring& text) {
    // The letter's portrait is the friend of that level.
    if (g_pMessFromFriend) g_pMessFromFriend->ComposeTaskMessage(level, CVelmo::GetListEntryValue(level), title, text);
}

} // namespace

bool CVelmoTaskScreens::TutorialHintBusy() const { return g_TutorialHints.IsBusy() != 0; }

// A waiting letter counts as visible, so the tasks see the window as busy before it appears.
int CVelmoTaskScreens::FriendWindowState() const {
    if (!g_pMessFromFriend) return kWindowAbsent;
    return g_pMessFromFriend->GetVisible() || g_waiting.friendLetter ? kWindowVisible : kWindowHidden;
}

bool CVelmoTaskScreens::TrophiesAnnounced() {
    return (g_pGiveTrophyWin && g_pGiveTrophyWin->GetVisible()) || (g_pPersonage && g_pPersonage->HasPending());
}

// Nothing waiting returns before the map buttons are touched. Otherwise both letters can come out
// in one call, the friend's first, and clearing afterwards shows each only once.
void CVelmoTaskScreens::ShowWaitingLetters() {
    if (!g_waiting.friendLetter && !g_waiting.manOfTheYear) return;
    SetCityMapButtonsEnabled(0);   // given back when the letter is closed
    if (g_waiting.friendLetter) ComposeFriendLetter(g_waiting.level, g_waiting.title, g_waiting.text);
    if (g_waiting.manOfTheYear && g_pManOfTheYearWin) g_pManOfTheYearWin->Show();
    g_waiting = {};
}

void CVelmoTaskScreens::DropWaitingLetters() { g_waiting = {}; }

// The letter goes out at once unless a trophy popup is shown or pending; then it is stored for
// ShowWaitingLetters.
void CVelmoTaskScreens::ComposeTaskMessage(int level, const std::wstring& title, const std::wstring& text) {
    if (!TrophiesAnnounced()) {
        ComposeFriendLetter(level, title, text);
        return;
    }
    g_waiting.friendLetter = true;
    g_waiting.level = level;
    g_waiting.title = title;
    g_waiting.text = text;
}

void CVelmoTaskScreens::DisableMapButtons() { SetCityMapButtonsEnabled(0); }

// Deferral sets only a flag, so repeated calls while trophies show still open the window once.
void CVelmoTaskScreens::OpenManOfTheYear() {
    if (TrophiesAnnounced()) g_waiting.manOfTheYear = true;
    else if (g_pManOfTheYearWin) g_pManOfTheYearWin->Show();
}

// The curtain may be busy, in which case nothing happens this call.
void CVelmoTaskScreens::ShowTaskNews(qelgame::CBaseObject* news) { CVelmo::ShowPacebookNews(news); }

void CVelmoTaskScreens::SavePlayer() {
    if (g_pWelcomeScreen) g_pWelcomeScreen->SavePersonageOrTell();
}
