// SPDX-License-Identifier: GPL-3.0-or-later
#include "OutcomeScreens.h"

#include "Blind.h"
#include "DeferredScreen.h"
#include "MainFrame.h"
#include "TabFriends.h"
#include "VelmoRegistry.h"
#include "YouLoseScreen.h"
#include "YouWinScreen.h"
#include "qelgame/GameCore.h"

namespace {

// There is one deferred maker per outcome. Each Defer arms it again.
CDeferredScreen s_deferredWon;
CDeferredScreen s_deferredLost;

ICurtainTarget* MakeYouWinScreen(int) {
    // The global is set here, so later lookups reach the made screen directly instead of the
    // deferred target.
    g_pYouWinScreen = new CYouWinScreen(g_pGameCore);
    g_pYouWinScreen->LoadForm();
    return g_pYouWinScreen;
}

ICurtainTarget* MakeYouLoseScreen(int) {
    g_pYouLoseScreen = new CYouLoseScreen(g_pGameCore);
    g_pYouLoseScreen->LoadForm();
    return g_pYouLoseScreen;
}

} // namespace

void COutcomeScreens::Defer(qelgame::CGameCore* core) {
    // A null core defers with no file system.
    qelfile::CFileSystem* files = core ? core->GetFileSystem() : nullptr;
    s_deferredWon.Defer(&MakeYouWinScreen, 0, files);
    s_deferredLost.Defer(&MakeYouLoseScreen, 0, files);
    CParentForYouWinScreenAndYouLoseScreen::s_drawFriendCard = &CTabFriends::RenderFriendCard;
    // Slots other than the won and lost ones answer null.
    CMainFrame::s_endScreen = [](int slot, int) -> ICurtainTarget* {
        if (slot == CBlind::kSlotYouWin) return g_pYouWinScreen ? g_pYouWinScreen : s_deferredWon.Target();
        if (slot == CBlind::kSlotYouLose) return g_pYouLoseScreen ? g_pYouLoseScreen : s_deferredLost.Target();
        return nullptr;
    };
}

void COutcomeScreens::Delete() {
    // The hook stays callable and answers null for every slot.
    CMainFrame::s_endScreen = [](int, int) -> ICurtainTarget* { return nullptr; };
    CParentForYouWinScreenAndYouLoseScreen::s_drawFriendCard = nullptr;
    // The screens are deleted only after the hooks are cleared, so no lookup reaches a deleted
    // screen.
    delete g_pYouWinScreen;
    g_pYouWinScreen = nullptr;
    delete g_pYouLoseScreen;
    g_pYouLoseScreen = nullptr;
}
