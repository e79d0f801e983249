// SPDX-License-Identifier: GPL-3.0-or-later
// A new player's colour window on the real program: a man's comes in the
// first colour picker, a screen of its own over the world, a woman's in the
// second; each is drawn and takes the OK that leads to the city map.
#include <gtest/gtest.h>

#include <string>

#include "PlacesScript.h"
#include "PlayRun.h"

namespace {

TEST(ColourWindowPlay, EachGendersColourWindowIsDrawnAndTakesItsOk) {
    struct SColourWindowRow {
        const char* what;
        const char* genderButton;
    };
    const SColourWindowRow rows[] = {
        {"a man: the first picker", "BMale"},
        {"a woman: the second picker", "BFemale"},
    };
    for (const SColourWindowRow& row : rows) {
        SCOPED_TRACE(row.what);
        rwtest::CPlayRun run;
        rwtest::CScriptWriter s(false);
        s.First("1 wait-log Game state 16 -> 8.");
        s.Line(40, "text Ann");
        s.Line(2, "click BOk");
        s.Line(0, "wait-log Ann user was created!");
        s.Line(40, "click BPlay");
        s.Line(60, "click " + std::string(row.genderButton));
        s.Line(60, "click BOk");   // the body chooser's, once it has come in
        // The colour window has come in, drawn and at rest; its OK takes the player to the map.
        s.Line(0, "wait-control BGetPreset");
        s.Line(30, "mouse 1 1");
        s.Line(1, "click BOk");
        s.Line(0, "wait-log Memory with the city map shown");
        s.WaitForMap();
        s.Quit();
        EXPECT_EQ(run.Run(s.Text()), 0) << run.Describe();
        EXPECT_TRUE(run.RowsOfLevel("error").empty()) << run.Describe();
    }
}

} // namespace
