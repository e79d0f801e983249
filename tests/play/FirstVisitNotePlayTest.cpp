// SPDX-License-Identifier: GPL-3.0-or-later
// A place's first-visit note holds the place, on the real program: from the
// save of her first days (notes on, the gallery new to her), the gallery
// opens with its note; while the note is up, her clicks on the place's action
// button, its carousel's BMinus and its way out do nothing, also after a visit
// to her workplace left through its popup; once the note's OK has closed it,
// the same controls answer. Checked against the save she wrote.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KeptPlayer.h"
#include "PersonageFields.h"
#include "PlacesScript.h"
#include "PlayPlayer.h"
#include "PlayRun.h"
#include "Personage.h"

namespace {

constexpr int kNoteGalleryType = 25;

// The gallery's action button, by where it stands: the note keeps a button of the same name over it.
const std::vector<std::string> kGalleryVisitClick = {"mouse 512 494", "button click 0"};

struct SFirstVisitNoteRow {
    const char* what;
    std::vector<std::string> underTheNote;   // clicks while the note is up
    std::vector<std::string> afterTheNote;   // clicks once its OK has closed it
    bool buys;                               // a tour is bought (after the note)
    bool workFirst = false;                  // her workplace first, left through its popup's BExit
};

std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Play, the level's letter, the gallery with its note; the row's clicks under the note, the
// note's OK, the row's clicks after it; out through BCancel to the map and Ctrl+S.
std::string FirstVisitNoteScript(const SFirstVisitNoteRow& row) {
    rwtest::CScriptWriter s(false);
    s.First("1 wait-log Game state 16 -> 8.");
    s.Line(40, "click BPlay");
    s.CloseLevelLetter();
    if (row.workFirst) {
        s.EnterPlace(L"mag_tachki", "BExit", false);
        s.Line(10, "click BExit");
        s.WaitForMap();
    }
    s.EnterPlace(L"galereya", "Check", false);   // the note's tick box at rest: the note is up
    s.Line(60, "absent BMenu");                   // the place's panels have slid in under it
    for (const std::string& line : row.underTheNote) s.Line(15, line);
    s.Line(60, "absent BMenu");                   // still at the gallery, the map not drawn
    s.Line(0, "wait-control Check");              // and the note still up
    s.Line(1, "click BOk");                       // the note's own OK, top-most
    s.Line(0, "wait-control BCancel");
    for (const std::string& line : row.afterTheNote) s.Line(15, line);
    s.Line(60, "click BCancel");
    s.WaitForMap();
    s.Save();
    return s.Text();
}

TEST(FirstVisitNotePlay, TheGallerysNoteHoldsItsControlsUntilItsOkAndTheyAnswerAfter) {
    const SFirstVisitNoteRow rows[] = {
        {"nothing under the note; BMinus and the action button after it", {},
         Joined({"click BMinus"}, kGalleryVisitClick), true},
        {"BMinus under the note; BMinus and the action button after it",
         {"click BMinus", "click BMinus", "click BMinus", "click BMinus"},
         Joined({"click BMinus"}, kGalleryVisitClick), true},
        // The tour she could take in view (were BMinus to answer), then the action button.
        {"BMinus and the action button under the note",
         Joined({"click BMinus", "click BMinus", "click BMinus", "click BMinus"}, kGalleryVisitClick), {}, false},
        {"BCancel under the note", {"click BCancel"}, {}, false},
        {"BMinus and the action button under the note, after a visit to her workplace",
         Joined({"click BMinus", "click BMinus", "click BMinus", "click BMinus"}, kGalleryVisitClick), {}, false,
         true},
    };
    int boughtFor = -1;   // what the tour in view after the note cost, the same in every row that buys
    for (const SFirstVisitNoteRow& row : rows) {
        SCOPED_TRACE(row.what);
        rwtest::CPlayRun run;
        run.InstallCheatConfig();   // Ctrl+S
        ASSERT_TRUE(rwtest::InstallPlayerSave(run.Folder(), L"Ann", rwtest::FirstDaysSave()));
        const std::unique_ptr<CPersonage> before = rwtest::ReadPlayerSave(run.Folder(), L"Ann");
        ASSERT_NE(before, nullptr);
        SPersonageData start = before->Data();
        ASSERT_EQ(CPersonageFields(start).VisitState(kNoteGalleryType), 0) << "the gallery is new to her";
        ASSERT_NE(CPersonageFields(start).PlaceNotesOff(), 1) << "her notes are on";

        rwtest::SPlayOptions options;
        options.fixedDt = "0.05";
        options.maxFrames = 4000;
        EXPECT_EQ(run.Run(FirstVisitNoteScript(row), options), 0) << run.Describe();
        EXPECT_TRUE(run.RowsOfLevel("error").empty()) << run.Describe();
        const std::unique_ptr<CPersonage> after = rwtest::ReadPlayerSave(run.Folder(), L"Ann");
        ASSERT_NE(after, nullptr) << run.Describe();
        SPersonageData d = after->Data();
        EXPECT_EQ(CPersonageFields(d).VisitState(kNoteGalleryType), 11);
        const int spent = start.money - d.money;
        if (!row.buys) {
            EXPECT_EQ(spent, 0);
            continue;
        }
        EXPECT_GT(spent, 0) << "the action button bought no tour once the note had gone";
        if (boughtFor < 0) boughtFor = spent;
        // BMinus under the note moved nothing: the tour after the note's one BMinus is the same.
        EXPECT_EQ(spent, boughtFor);
    }
}

} // namespace
