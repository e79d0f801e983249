// SPDX-License-Identifier: GPL-3.0-or-later
// Where the network's MAP button leads, on the real program: opened from the
// map it goes back to the map; opened from the home's book it goes back to the
// home, and the map is not shown on the way.
#include <gtest/gtest.h>

#include "PacebookScript.h"
#include "PlayPlayer.h"
#include "PlayRun.h"

namespace {

int ShownCount(const rwtest::CPlayRun& run, const std::string& part) {
    int n = 0;
    for (const rwtest::SLogRow& row : run.LogRows()) n += row.text.find(part) != std::string::npos;
    return n;
}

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
        ASSERT_TRUE(rwtest::WritePlayPlayer(run.Folder(), L"Ann", rwtest::AnnWithAHome));
        rwtest::CScriptWriter s(false);
        s.First("1 wait-log Game state 16 -> 8.");
        s.Line(40, "click BPlay");
        s.CloseLevelLetter();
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
        rwtest::SPlayOptions options;
        options.fixedDt = "0.05";
        options.maxFrames = 4000;
        EXPECT_EQ(run.Run(s.Text(), options), 0) << run.Describe();
        EXPECT_EQ(ShownCount(run, "Memory with the city map shown"), row.mapShown) << run.Describe();
        EXPECT_EQ(ShownCount(run, "Memory with the network shown"), 1) << run.Describe();
    }
}

} // namespace
