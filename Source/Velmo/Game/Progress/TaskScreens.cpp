// SPDX-License-Identifier: GPL-3.0-or-later
#include "TaskScreens.h"

namespace {

// No screens: no friend window, nothing to show or open, no save of theirs.
class CAbsentTaskScreens final : public ITaskScreens {
public:
    int FriendWindowState() const override { return kWindowAbsent; }
    void ComposeTaskMessage(int, const std::wstring&, const std::wstring&) override {}
    void DisableMapButtons() override {}
    void OpenManOfTheYear() override {}
    void ShowTaskNews(qelgame::CBaseObject*) override {}
    bool SavePlayer() override { return false; }
};

CAbsentTaskScreens g_absentTaskScreens;
ITaskScreens* g_installedTaskScreens = nullptr;

} // namespace

void ITaskScreens::Install(ITaskScreens* screens) { g_installedTaskScreens = screens; }

ITaskScreens& ITaskScreens::Current() {
    if (g_installedTaskScreens) return *g_installedTaskScreens;
    return g_absentTaskScreens;
}
