// SPDX-License-Identifier: GPL-3.0-or-later
// Places played as a player would, on the real program, from saves the game
// wrote for her: at a level's start she takes a dish at the cafe, withdraws
// her deposit at the bank and saves; after her first days she is refused a
// dish her money does not pay for; and ticking "Do not show tips" on one
// place's note keeps the notes of the next new place away. The saves and the
// logs are checked against what she had when she started.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "KeptPlayer.h"
#include "PlacesScript.h"
#include "PlayPlayer.h"
#include "PlayRun.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "qelcore/StringUtil.h"
#include "qelcore/Xml.h"

namespace {

constexpr int kCafeType = 5, kElectronicsStoreType = 15, kGalleryType = 25, kBankType = 26;

// (cost, the catalogue's attribute `what`) of every offer of a catalogue under Data/Velmo/XMLs/Stuff.
std::vector<std::pair<int, float>> PlacesCatalogue(const char* file, const char* what) {
    std::vector<std::pair<int, float>> offers;
    qelxml::CXmlDocument doc;
    if (!doc.Load(qelcore::Utf8ToWide(std::string(RW_SOURCE_DIR) + "/Data/Velmo/XMLs/Stuff/" + file))) return offers;
    for (const TiXmlElement* e = doc.Root()->FirstChildElement(); e; e = e->NextSiblingElement())
        offers.push_back({std::stoi(e->Attribute("Cost")), std::stof(e->Attribute(what))});
    return offers;
}

struct SPlacesRound {
    std::unique_ptr<CPersonage> before;   // the save Play loaded, read with the game's loader
    std::unique_ptr<CPersonage> after;    // the save Ctrl+S wrote
    std::string describe;
};

SPlacesRound PlayPlacesRound(const std::filesystem::path& save, const std::string& script) {
    rwtest::CPlayRun run;
    run.InstallCheatConfig();
    SPlacesRound round;
    EXPECT_TRUE(rwtest::InstallPlayerSave(run.Folder(), L"Ann", save));
    round.before = rwtest::ReadPlayerSave(run.Folder(), L"Ann");
    rwtest::SPlayOptions options;
    options.fixedDt = "0.05";
    options.maxFrames = 4000;
    EXPECT_EQ(run.Run(script, options), 0) << run.Describe();
    round.describe = run.Describe();
    EXPECT_TRUE(run.RowsOfLevel("error").empty()) << round.describe;
    // The rows of a failed load ("Load <file>.", "<name> can't load."); the start's own
    // "Load info hint menu ..." is an info row.
    for (const rwtest::SLogRow& row : run.LogRows()) {
        if (row.level == "info") continue;
        EXPECT_NE(row.text.rfind("Load ", 0), 0u) << row.text;
        EXPECT_EQ(row.text.find("can't load."), std::string::npos) << row.text;
    }
    round.after = rwtest::ReadPlayerSave(run.Folder(), L"Ann");
    return round;
}

// At the start of level 7 both places are known to her from earlier days and her deposit waits at the bank.
const char* const kCafeAndBankSave = "level07.vlm";

TEST(PlacesPlay, AnnBuysAtTheCafeWithdrawsAtTheBankAndSaves) {
    const SPlacesRound rich =
        PlayPlacesRound(rwtest::KeptSave(kCafeAndBankSave), rwtest::PlacesScript(false, {}));
    ASSERT_NE(rich.before, nullptr) << rich.describe;
    ASSERT_NE(rich.after, nullptr) << rich.describe;
    SPersonageData start = rich.before->Data();
    SPersonageData d = rich.after->Data();
    CPersonageFields was(start), fields(d);
    ASSERT_GT(start.deposit, 0.0f) << "the save has a deposit to withdraw";
    ASSERT_EQ(was.VisitState(kCafeType), 1) << "known from an earlier day";
    ASSERT_EQ(was.VisitState(kBankType), 1);
    // The whole deposit (its cents dropped) came to her purse; the cafe took c of it.
    const int withdrawn = static_cast<int>(start.deposit);
    const int spent = start.money + withdrawn - d.money;
    EXPECT_EQ(d.deposit, 0.0f);
    EXPECT_EQ(fields.VisitState(kCafeType), 11);
    EXPECT_EQ(fields.VisitState(kBankType), 11);
    // Places of earlier days: each a visit of the day, neither a new one.
    EXPECT_EQ(fields.DistinctVisits(), was.DistinctVisits() + 2);
    EXPECT_EQ(fields.NewLocations(), was.NewLocations());
    EXPECT_FLOAT_EQ(fields.Trophy(9), was.Trophy(9));
    EXPECT_EQ(d.dayState, 0);
    EXPECT_EQ(d.currentWayPoint, 33 + kBankType - 1) << "the bank's door";

    // The same round with no dish. The walks cost the same satiety in both, so the
    // difference is the dish's.
    const SPlacesRound none = PlayPlacesRound(rwtest::KeptSave(kCafeAndBankSave),
                                              rwtest::PlacesScript(false, {.dishes = 0}));
    ASSERT_NE(none.after, nullptr) << none.describe;
    EXPECT_EQ(none.after->Data().money, start.money + withdrawn);
    EXPECT_EQ(CPersonageFields(none.after->Data()).VisitState(kCafeType), 11);
    const float satiety = d.satiety - none.after->Data().satiety;
    bool dish = false;
    for (const auto& [cost, fills] : PlacesCatalogue("FastFood.xml", "Satiety"))
        dish = dish || (cost == spent && std::fabs(fills - satiety) < 0.01f);
    EXPECT_TRUE(dish) << "spent " << spent << ", satiety +" << satiety;
    EXPECT_LT(none.after->Data().satiety, start.satiety) << "walking made her hungrier and she ate nothing";
}

// After her first days she has too little for a dish and the one after it: the cafe sells the
// first and refuses the next without taking her money.
TEST(PlacesPlay, TheCafeRefusesADishHerMoneyDoesNotPayFor) {
    const SPlacesRound poor =
        PlayPlacesRound(rwtest::FirstDaysSave(),
                        rwtest::PlacesScript(false, {.dishes = 1, .refusedNext = true, .bank = false}));
    ASSERT_NE(poor.before, nullptr) << poor.describe;
    ASSERT_NE(poor.after, nullptr) << poor.describe;
    const int start = poor.before->Data().money;
    const int left = poor.after->Data().money;
    const auto dishes = PlacesCatalogue("FastFood.xml", "Satiety");
    // One dish paid for, nothing for the refused one.
    bool one = false;
    for (const auto& [cost, fills] : dishes) one = one || cost == start - left;
    EXPECT_TRUE(one) << "paid " << start - left << " of " << start;
    EXPECT_GE(left, 0);
    bool refusedRightly = false;
    for (const auto& [cost, fills] : dishes) refusedRightly = refusedRightly || cost > left;
    EXPECT_TRUE(refusedRightly) << left << " pays for every dish";
    SPersonageData began = poor.before->Data();
    SPersonageData d = poor.after->Data();
    CPersonageFields was(began), fields(d);
    EXPECT_EQ(fields.VisitState(kCafeType), 11);
    // The cafe is the first place of her day, not the fifth: "Busy day" moves by one place, with no award.
    EXPECT_EQ(fields.DistinctVisits(), was.DistinctVisits() + 1);
    EXPECT_LT(fields.DistinctVisits(), 5);
    EXPECT_FLOAT_EQ(fields.Trophy(27), fields.DistinctVisits() / 5.0f * 100.0f);
}

// Once "Do not show tips" is ticked on a first-visit note, no other place shows one: the gallery,
// new to her, opens with no note's box drawn and sells her a tour.
TEST(PlacesPlay, AnnTicksDoNotShowTipsAtTheElectronicsStoreAndTheGalleryShowsNoNote) {
    const SPlacesRound round =
        PlayPlacesRound(rwtest::FirstDaysSave(), rwtest::PlacesTipsOffScript());
    ASSERT_NE(round.before, nullptr) << round.describe;
    ASSERT_NE(round.after, nullptr) << round.describe;
    SPersonageData start = round.before->Data();
    SPersonageData d = round.after->Data();
    CPersonageFields was(start), fields(d);
    ASSERT_NE(was.PlaceNotesOff(), 1) << "her notes are on after her first days";
    for (int type : {kElectronicsStoreType, kGalleryType}) {
        ASSERT_EQ(was.VisitState(type), 0) << type << " is new to her";
        ASSERT_EQ(was.PlaceShown(type), 0) << type << " is opened but not yet shown on the map";
        EXPECT_EQ(fields.VisitState(type), 11) << type;
        // The map showed it whole itself, with its firework, before she walked there.
        EXPECT_EQ(fields.PlaceShown(type), 1) << type;
    }
    EXPECT_EQ(fields.PlaceNotesOff(), 1);
    // Her clicks went through at once: the carousel stepped back to the first tour, which she bought.
    const auto tours = PlacesCatalogue("ArtGallery.xml", "Happiness");
    ASSERT_FALSE(tours.empty());
    EXPECT_EQ(start.money - d.money, tours.front().first);
    // Two new places, each a visit of the day.
    EXPECT_EQ(fields.NewLocations(), was.NewLocations() + 2);
    EXPECT_EQ(fields.DistinctVisits(), was.DistinctVisits() + 2);
    EXPECT_FLOAT_EQ(fields.Trophy(27), fields.DistinctVisits() / 5.0f * 100.0f) << "places of her day, of five";
    EXPECT_FLOAT_EQ(fields.Trophy(9), fields.NewLocations() / 28.0f * 100.0f);
}

} // namespace
