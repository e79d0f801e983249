// SPDX-License-Identifier: GPL-3.0-or-later
// The buy-a-home dialog on the real program: every home has one, but it is up
// and drawn only in a home for sale, never over the home the player lives in.
#include <gtest/gtest.h>

#include "KeptPlayer.h"
#include "PacebookScript.h"
#include "PlayRun.h"

namespace {

TEST(BuyHomeDialogPlay, TheDialogIsDrawnOnlyInAHomeForSale) {
    struct SBuyHomeDialogRow {
        const char* what;
        const wchar_t* building;
        const char* screenUp;   // a control of the place's screen at rest once in
        bool dialogDrawn;
    };
    for (const SBuyHomeDialogRow& row : {SBuyHomeDialogRow{"the home she lives in", L"dom_1", "BSleep", false},
                                         SBuyHomeDialogRow{"the hotel for sale", L"dom_2", "BBuyAppartment", true}}) {
        SCOPED_TRACE(row.what);
        rwtest::CPlayRun run;
        ASSERT_TRUE(rwtest::InstallKeptPlayer(run.Folder(), L"Ann", rwtest::kAnnWithAHome));
        rwtest::CScriptWriter s(false);
        rwtest::PlayPastTheLetter(s);
        s.EnterPlace(row.building, row.screenUp, false);
        // The dialog's small panel is its own (the home's screen has a label named like its buy button).
        s.Line(20, row.dialogDrawn ? "wait-control BackSmallWin" : "absent BackSmallWin");
        s.Quit();
        EXPECT_EQ(run.Run(s.Text(), rwtest::NetworkPlayOptions()), 0) << run.Describe();
        EXPECT_TRUE(run.RowsOfLevel("error").empty()) << run.Describe();
    }
}

} // namespace
