// SPDX-License-Identifier: GPL-3.0-or-later
// Two places played as a player would, on the real program: a player made
// beforehand with the game's own code takes an offer at the cafe, withdraws
// the deposit at the bank and saves; the save and the log are checked. A
// player with too little money is refused at the cafe and buys nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "PlacesScript.h"
#include "PlayPlayer.h"
#include "PlayRun.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "qelcore/StringUtil.h"
#include "qelcore/Xml.h"

namespace {

// (cost, satiety) of every dish of the cafe's catalogue.
std::vector<std::pair<int, float>> CafeDishes() {
    std::vector<std::pair<int, float>> dishes;
    qelxml::CXmlDocument doc;
    if (!doc.Load(qelcore::Utf8ToWide(std::string(RW_SOURCE_DIR) + "/Data/Velmo/XMLs/Stuff/FastFood.xml")))
        return dishes;
    for (const TiXmlElement* e = doc.Root()->FirstChildElement(); e; e = e->NextSiblingElement())
        dishes.push_back({std::stoi(e->Attribute("Cost")), std::stof(e->Attribute("Satiety"))});
    return dishes;
}

struct SPlayed {
    std::unique_ptr<CPersonage> ann;
    std::string describe;
};

SPlayed PlayTheRound(int money) {
    rwtest::CPlayRun run;
    run.InstallCheatConfig();
    SPlayed played;
    EXPECT_TRUE(rwtest::WritePlayPlayer(run.Folder(), L"Ann", [money](SPersonageData& d) { rwtest::AnnBeforeThePlaces(d, money); }));
    rwtest::SPlayOptions options;
    options.fixedDt = "0.05";
    options.maxFrames = 4000;
    EXPECT_EQ(run.Run(rwtest::PlacesScript(false, money < 3), options), 0) << run.Describe();
    played.describe = run.Describe();
    EXPECT_TRUE(run.RowsOfLevel("error").empty()) << played.describe;
    // The rows of a failed load ("Load <file>.", "<name> can't load."); the start's own
    // "Load info hint menu ..." is an info row.
    for (const rwtest::SLogRow& row : run.LogRows()) {
        if (row.level == "info") continue;
        EXPECT_NE(row.text.rfind("Load ", 0), 0u) << row.text;
        EXPECT_EQ(row.text.find("can't load."), std::string::npos) << row.text;
    }
    played.ann = rwtest::ReadPlayerSave(run.Folder(), L"Ann");
    return played;
}

TEST(PlacesPlay, AnnBuysAtTheCafeWithdrawsAtTheBankAndSaves) {
    const SPlayed rich = PlayTheRound(10);
    ASSERT_NE(rich.ann, nullptr) << rich.describe;
    SPersonageData d = rich.ann->Data();
    CPersonageFields fields(d);
    // Spent c at the cafe, got 99 of the 99.9 deposited.
    const int spent = 10 + 99 - d.money;
    EXPECT_EQ(d.deposit, 0.0f);
    EXPECT_EQ(fields.VisitState(5), 11);
    EXPECT_EQ(fields.VisitState(26), 11);
    // Unlocked in the save, both were shown whole by the map itself, each with its firework.
    EXPECT_EQ(fields.PlaceShown(5), 1);
    EXPECT_EQ(fields.PlaceShown(26), 1);
    EXPECT_EQ(fields.NewLocations(), 2);
    EXPECT_EQ(fields.DistinctVisits(), 2);
    EXPECT_FLOAT_EQ(fields.Trophy(27), 40.0f);
    EXPECT_FLOAT_EQ(fields.Trophy(9), 2.0f / 28.0f * 100.0f);
    EXPECT_EQ(d.dayState, 0);
    EXPECT_EQ(d.currentWayPoint, 33 + 26 - 1) << "the bank's door";

    // The same round with 2: the cafe refuses, the bank still pays out. The
    // walks cost the same satiety in both, so the difference is the dish's.
    const SPlayed poor = PlayTheRound(2);
    ASSERT_NE(poor.ann, nullptr) << poor.describe;
    EXPECT_EQ(poor.ann->Data().money, 2 + 99);
    EXPECT_EQ(CPersonageFields(poor.ann->Data()).VisitState(5), 11);
    const float satiety = d.satiety - poor.ann->Data().satiety;
    bool dish = false;
    for (const auto& [cost, fills] : CafeDishes()) dish = dish || (cost == spent && std::fabs(fills - satiety) < 0.01f);
    EXPECT_TRUE(dish) << "spent " << spent << ", satiety +" << satiety;
    EXPECT_LT(poor.ann->Data().satiety, 20.0f) << "walking made her hungrier and she ate nothing";
}

// Once "Do not show tips" is ticked on a first-visit note, no other place shows one: the bank,
// new to her, takes her click at once (a note would dim it and hold the click).
TEST(PlacesPlay, AnnTicksDoNotShowTipsAtTheCafeAndTheBankShowsNoNote) {
    rwtest::CPlayRun run;
    run.InstallCheatConfig();
    ASSERT_TRUE(rwtest::WritePlayPlayer(run.Folder(), L"Ann", [](SPersonageData& d) { rwtest::AnnBeforeThePlaces(d, 10); }));
    rwtest::SPlayOptions options;
    options.fixedDt = "0.05";
    options.maxFrames = 3000;
    ASSERT_EQ(run.Run(rwtest::PlacesTipsOffScript(), options), 0) << run.Describe();
    const auto ann = rwtest::ReadPlayerSave(run.Folder(), L"Ann");
    ASSERT_NE(ann, nullptr) << run.Describe();
    SPersonageData d = ann->Data();
    CPersonageFields fields(d);
    EXPECT_EQ(fields.PlaceNotesOff(), 1);
    EXPECT_EQ(fields.VisitState(26), 11);
    EXPECT_EQ(d.deposit, 0.0f);
    EXPECT_EQ(d.money, 10 + 99);
}

} // namespace
