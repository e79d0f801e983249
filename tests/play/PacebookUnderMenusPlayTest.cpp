// SPDX-License-Identifier: GPL-3.0-or-later
// The social network under the front-end menus, on the real program: with the
// escape menu, the options or the credits over it the network's MAP button
// does nothing; once the menus are gone it takes the player to the map. The
// Escape key leaves the network the same way, and under a menu only closes it.
#include <gtest/gtest.h>

#include "KeptPlayer.h"
#include "PacebookScript.h"
#include "PlayRun.h"

namespace {

constexpr const char* kMapShown = "Memory with the city map shown";

// The lines from the network to each front-end state, each wait waited for.
const std::vector<std::string> kToTheEscapeMenu = {"click BMenu", "wait-log Game state 8 -> 10."};
const std::vector<std::string> kToTheOptions = {"click BMenu", "wait-log Game state 8 -> 10.", "wait-control BOptions",
                                                "click BOptions", "wait-log Game state 10 -> 2."};

// Ann on the network from the map, `open` bringing a menu over it, then `then` (frames after the
// line before, text), and out through the close box; the run's exit code.
int PlayOverTheNetwork(rwtest::CPlayRun& run, const std::vector<std::string>& open,
                       const std::vector<std::pair<int, std::string>>& then) {
    if (!rwtest::InstallKeptPlayer(run.Folder(), L"Ann", rwtest::kAnnPastTheTutorial)) return -1;
    rwtest::CScriptWriter s(false);
    rwtest::PlayPastTheLetter(s);
    s.Line(10, "click BPacebook");
    s.Line(0, "wait-control BMap");
    s.Steps(open);
    for (const auto& [frames, line] : then) s.Line(frames, line);
    s.Line(150, "close");
    s.Line(40, "click BYes");
    return run.Run(s.Text(), rwtest::NetworkPlayOptions());
}

TEST(PacebookUnderMenusPlay, TheNetworksMapButtonWaitsUnderEveryFrontEndMenu) {
    std::vector<std::string> toTheCredits = kToTheOptions;
    toTheCredits.insert(toTheCredits.end(), {"wait-control BCredits", "click BCredits", "wait-log Game state 8 -> 4."});
    struct SCase {
        const char* what;
        std::vector<std::string> open;
        bool mapOpens;   // the click on MAP takes the player to the map
    };
    const SCase cases[] = {
        {"the escape menu (10)", kToTheEscapeMenu, false},
        {"the options menu (2)", kToTheOptions, false},
        {"the credits menu (4)", toTheCredits, false},
        {"no menu (8)", {}, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        rwtest::CPlayRun run;
        // The menu has come in over the network; the network is still drawn under it.
        EXPECT_EQ(PlayOverTheNetwork(run, c.open, {{40, "click BMap"}}), 0) << run.Describe();
        // The map is shown once after Play; a second time only when the network took the click.
        EXPECT_EQ(run.CountRowsContaining(kMapShown), c.mapOpens ? 2 : 1) << run.Describe();
    }
}

// Escape over the network leaves it for the map only while no front-end menu is up: under the
// escape menu or the options the key closes the menu and the network stays, its MAP button live.
TEST(PacebookUnderMenusPlay, EscapeLeavesTheNetworkOnlyWithNoFrontEndMenuUp) {
    struct SNetworkEscapeRow {
        const char* what;
        std::vector<std::string> open;
        const char* closed;   // the log row of the menu that the Escape closed
        bool mapOpens;        // the Escape takes the player to the map
    };
    const SNetworkEscapeRow rows[] = {
        {"the escape menu (10)", kToTheEscapeMenu, "Game state 10 -> 8.", false},
        {"the options menu (2)", kToTheOptions, "Game state 2 -> 10.", false},
        {"no menu (8)", {}, nullptr, true},
    };
    for (const SNetworkEscapeRow& row : rows) {
        SCOPED_TRACE(row.what);
        std::vector<std::pair<int, std::string>> then = {{40, "key tap ESCAPE"}};
        if (row.closed) {
            then.emplace_back(0, std::string("wait-log ") + row.closed);
            // The network is still the screen: its MAP button comes back to rest.
            then.emplace_back(40, "wait-control BMap");
        }
        rwtest::CPlayRun run;
        EXPECT_EQ(PlayOverTheNetwork(run, row.open, then), 0) << run.Describe();
        // The map is shown once after Play; a second time only when the Escape left the network.
        EXPECT_EQ(run.CountRowsContaining(kMapShown), row.mapOpens ? 2 : 1) << run.Describe();
    }
}

} // namespace
