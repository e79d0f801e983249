// SPDX-License-Identifier: GPL-3.0-or-later
// The social network under the front-end menus, on the real program: with the
// escape menu, the options or the credits over it the network's MAP button
// does nothing; once the menus are gone it takes the player to the map.
#include <gtest/gtest.h>

#include "PacebookScript.h"
#include "PlayPlayer.h"
#include "PlayRun.h"

namespace {

constexpr const char* kMapShown = "Memory with the city map shown";

int Count(const rwtest::CPlayRun& run, const std::string& part) {
    int n = 0;
    for (const rwtest::SLogRow& row : run.LogRows()) n += row.text.find(part) != std::string::npos;
    return n;
}

TEST(PacebookUnderMenusPlay, TheNetworksMapButtonWaitsUnderEveryFrontEndMenu) {
    struct SCase {
        const char* what;
        std::vector<std::string> open;   // lines from the network to the state, each waited for
        bool mapOpens;                   // the click on MAP takes the player to the map
    };
    const SCase cases[] = {
        {"the escape menu (10)", {"click BMenu", "wait-log Game state 8 -> 10."}, false},
        {"the options menu (2)",
         {"click BMenu", "wait-log Game state 8 -> 10.", "wait-control BOptions", "click BOptions",
          "wait-log Game state 10 -> 2."},
         false},
        {"the credits menu (4)",
         {"click BMenu", "wait-log Game state 8 -> 10.", "wait-control BOptions", "click BOptions",
          "wait-log Game state 10 -> 2.", "wait-control BCredits", "click BCredits", "wait-log Game state 8 -> 4."},
         false},
        {"no menu (8)", {}, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        rwtest::CPlayRun run;
        ASSERT_TRUE(rwtest::WritePlayPlayer(run.Folder(), L"Ann", rwtest::AnnBeforeTheNetwork));
        rwtest::CScriptWriter s(false);
        s.First("1 wait-log Game state 16 -> 8.");
        s.Line(40, "click BPlay");
        s.CloseLevelLetter();
        s.Line(10, "click BPacebook");
        s.Line(0, "wait-control BMap");
        s.Steps(c.open);
        // The menu has come in over the network; the network is still drawn under it.
        s.Line(40, "click BMap");
        s.Line(150, "close");
        s.Line(40, "click BYes");
        rwtest::SPlayOptions options;
        options.fixedDt = "0.05";
        options.maxFrames = 4000;
        EXPECT_EQ(run.Run(s.Text(), options), 0) << run.Describe();
        // The map is shown once after Play; a second time only when the network took the click.
        EXPECT_EQ(Count(run, kMapShown), c.mapOpens ? 2 : 1) << run.Describe();
    }
}

} // namespace
