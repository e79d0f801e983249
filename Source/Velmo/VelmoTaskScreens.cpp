// SPDX-License-Identifier: GPL-3.0-or-later
#include "VelmoTaskScreens.h"

#include "CityMapButtons.h"
#include "ManOfTheYearWin.h"
#include "MessFromFriend.h"
#include "Velmo.h"
#include "VelmoRegistry.h"

int CVelmoTaskScreens::FriendWindowState() const {
    if (!g_pMessFromFriend) return kWindowAbsent;
    return g_pMessFromFriend->GetVisible() ? kWindowVisible : kWindowHidden;
}

void CVelmoTaskScreens::ComposeTaskMessage(int level, const std::wstring& title, const std::wstring& text) {
    // The letter's portrait is the friend of that level.
    if (g_pMessFromFriend) g_pMessFromFriend->ComposeTaskMessage(level, CVelmo::GetListEntryValue(level), title, text);
}

void CVelmoTaskScreens::DisableMapButtons() { SetCityMapButtonsEnabled(0); }

void CVelmoTaskScreens::OpenManOfTheYear() {
    if (g_pManOfTheYearWin) g_pManOfTheYearWin->Show();
}

void CVelmoTaskScreens::ShowTaskNews(qelgame::CBaseObject* news) { CVelmo::ShowPacebookNews(news); }

// The main menu saves at its own times; an advance is saved by the tasks themselves.
bool CVelmoTaskScreens::SavePlayer() { return false; }
