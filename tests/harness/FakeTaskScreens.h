// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Task screens for the level tasks' tests, installed while they live: the test
// sets the friend window's state and the tutorial hint, and reads back the letters, button
// switches, man-of-the-year openings, news and the saves asked for.
#include <string>
#include <vector>

#include "InstalledFake.h"
#include "ModelRegistry.h"
#include "Personage.h"
#include "TaskScreens.h"

namespace rwtest {

class CFakeTaskScreens final : public TInstalledFake<ITaskScreens> {
public:
    struct SLetter {
        int level;
        std::wstring title, text;
    };

    int FriendWindowState() const override { return friendWindow; }
    void ComposeTaskMessage(int level, const std::wstring& title, const std::wstring& text) override {
        letters.push_back({level, title, text});
    }
    void DisableMapButtons() override { ++buttonsDisabled; }
    void OpenManOfTheYear() override { ++manOfTheYearOpened; }
    void ShowTaskNews(qelgame::CBaseObject* object) override { news.push_back(object); }
    void SavePlayer() override { savedLevels.push_back(g_pPersonage ? g_pPersonage->Data().level : -1); }
    bool TutorialHintBusy() const override { return hintBusy; }

    int friendWindow = kWindowHidden;
    bool hintBusy = false;
    int buttonsDisabled = 0;
    int manOfTheYearOpened = 0;
    std::vector<SLetter> letters;
    std::vector<qelgame::CBaseObject*> news;
    std::vector<int> savedLevels;   // the character's level at each save asked for
};

} // namespace rwtest
