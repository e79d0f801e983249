// SPDX-License-Identifier: GPL-3.0-or-later
// Where the network's MAP button leads, on the real program: opened from the
// map it goes back to the map; opened from the home's book it goes back to the
// home, and the map is not shown on the way.
#include <gtest/gtest.h>

#include "KeptPlayer.h"
#include "PacebookScript.h"
#include "PlayRun.h"

namespace {

TEST(NetworkReturnPlay, TheMapButtonLeadsBackToTheScreenTheNetworkWasOpenedFrom) {
    struct SNetworkReturnRow {
        const char* what;
        bool fromHome;
        int mapShown;   // times the city map was shown: once after Play, again when the network leads there
    };
    for (const SNetworkReturnRow& row :
         {SNetworkReturnRow{"opened from the map", false, 2}, SNetworkReturnRow{"opened from the home", true, 1}}) {
        SCOPED_TRACE(row.what);
        rwtest::CPlayRun run;
        ASSERT_TRUE(rwtest::InstallKeptPlayer(run.Folder(), L"Ann", rwtest::kAnnWithAHome));
        rwtest::CScriptWriter s(false);
        rwtest::PlayPastTheLetter(s);
        if (row.fromHome) {
            s.EnterPlace(L"dom_1", "BBook", false);
            s.Line(5, "click BBook");
        } else {
            s.Line(10, "click BPacebook");
        }
        s.Line(0, "wait-control BMap");
        s.Line(10, "click BMap");
        s.Line(0, row.fromHome ? "wait-control BSleep" : "wait-control BMenu");
        s.Line(30, "close");
        s.Line(40, "click BYes");
        EXPECT_EQ(run.Run(s.Text(), rwtest::NetworkPlayOptions()), 0) << run.Describe();
        EXPECT_EQ(run.CountRowsContaining("Memory with the city map shown"), row.mapShown) << run.Describe();
        EXPECT_EQ(run.CountRowsContaining("Memory with the network shown"), 1) << run.Describe();
    }
}

} // namespace
