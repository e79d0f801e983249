// SPDX-License-Identifier: GPL-3.0-or-later
// The social network under the front-end menus, on the real program: with the
// escape menu, the options or the credits over it the network's MAP button
// does nothing; once the menus are gone it takes the player to the map. The
// Escape key leaves the network the same way, and under a menu only closes it.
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
        for (const std::string& line : c.open) s.Line(line.rfind("wait", 0) == 0 ? 0 : 20, line);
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

// Escape over the network leaves it for the map only while no front-end menu is up: under the
// escape menu or the options the key closes the menu and the network stays, its MAP button live.
TEST(PacebookUnderMenusPlay, EscapeLeavesTheNetworkOnlyWithNoFrontEndMenuUp) {
    struct SNetworkEscapeRow {
        const char* what;
        std::vector<std::string> open;   // lines from the network to the state, each waited for
        const char* closed;              // the log row of the menu that the Escape closed
        bool mapOpens;                   // the Escape takes the player to the map
    };
    const SNetworkEscapeRow rows[] = {
        {"the escape menu (10)", {"click BMenu", "wait-log Game state 8 -> 10."}, "Game state 10 -> 8.", false},
        {"the options menu (2)",
         {"click BMenu", "wait-log Game state 8 -> 10.", "wait-control BOptions", "click BOptions",
          "wait-log Game state 10 -> 2."},
         "Game state 2 -> 10.", false},
        {"no menu (8)", {}, nullptr, true},
    };
    for (const SNetworkEscapeRow& row : rows) {
        SCOPED_TRACE(row.what);
        rwtest::CPlayRun run;
        ASSERT_TRUE(rwtest::WritePlayPlayer(run.Folder(), L"Ann", rwtest::AnnBeforeTheNetwork));
        rwtest::CScriptWriter s(false);
        s.First("1 wait-log Game state 16 -> 8.");
        s.Line(40, "click BPlay");
        s.CloseLevelLetter();
        s.Line(10, "click BPacebook");
        s.Line(0, "wait-control BMap");
        for (const std::string& line : row.open) s.Line(line.rfind("wait", 0) == 0 ? 0 : 20, line);
        s.Line(40, "key tap ESCAPE");
        if (row.closed) {
            s.Line(0, std::string("wait-log ") + row.closed);
            // The network is still the screen: its MAP button comes back to rest.
            s.Line(40, "wait-control BMap");
        }
        s.Line(150, "close");
        s.Line(40, "click BYes");
        rwtest::SPlayOptions options;
        options.fixedDt = "0.05";
        options.maxFrames = 4000;
        EXPECT_EQ(run.Run(s.Text(), options), 0) << run.Describe();
        // The map is shown once after Play; a second time only when the Escape left the network.
        EXPECT_EQ(Count(run, kMapShown), row.mapOpens ? 2 : 1) << run.Describe();
    }
}

} // namespace
