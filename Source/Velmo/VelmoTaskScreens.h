// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level tasks' screens as the game has them: the message from a friend,
// the city map's buttons, the man-of-the-year window and the social network.
#include "TaskScreens.h"

class CVelmoTaskScreens final : public ITaskScreens {
public:
    int FriendWindowState() const override;
    void ComposeTaskMessage(int level, const std::wstring& title, const std::wstring& text) override;
    void DisableMapButtons() override;
    void OpenManOfTheYear() override;
    void ShowTaskNews(qelgame::CBaseObject* news) override;
    bool SavePlayer() override;
};
