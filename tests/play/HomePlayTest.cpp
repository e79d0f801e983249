// SPDX-License-Identifier: GPL-3.0-or-later
// Home, kitchen, buying a home and the furniture store played on the real
// program from a kept save: what Ann's save holds afterwards against what it
// held before. (Sleeping is the home tests'.)
#include <gtest/gtest.h>

#include "HomeScript.h"
#include "KeptPlayer.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "PlayPlayer.h"
#include "PlayRun.h"
#include "Velmo.h"
#include "qelcore/StringUtil.h"
#include "qelcore/Xml.h"

namespace {

// The cost of an offer in a catalogue of the tree (a file under Data/Velmo/XMLs); -1 when it is not there.
int CatalogueCost(const char* file, int itemId) {
    qelxml::CXmlDocument doc;
    const auto path = std::filesystem::path(RW_SOURCE_DIR) / "Data/Velmo/XMLs" / file;
    if (!doc.Load(path.wstring()) || !doc.Root()) return -1;
    for (TiXmlElement* e = qelxml::FirstChildElementAny(doc.Root()); e; e = qelxml::NextSiblingElementAny(e))
        if (qelxml::AttrInt(e, L"ItemID", -1) == itemId) return qelxml::AttrInt(e, L"Cost", -1);
    return -1;
}

TEST(HomePlay, AnnRestsEatsBuysTheHotelAndPapersIt) {
    rwtest::SHomePixels pixels{};
    ASSERT_TRUE(rwtest::HomePixels(pixels));
    rwtest::CPlayRun run;
    ASSERT_TRUE(rwtest::InstallKeptPlayer(run.Folder(), L"Ann", rwtest::kHomeSave));
    CVelmo::InitRequirementNames();   // flags by name
    const auto before = rwtest::ReadPlayerSave(run.Folder(), L"Ann");
    ASSERT_NE(before, nullptr);
    const SPersonageData& was = before->Data();
    // What the run is to do is not done yet: her first home, an empty fridge of four, room to eat.
    ASSERT_EQ(was.homeType, 1);
    ASSERT_EQ(CPersonageFields(before->Data()).FridgeModel(), 5001);
    ASSERT_EQ(was.kitchenFoodCount, 0);
    ASSERT_LT(was.satiety, 100.0f);
    for (const char* flag : {"MoreExpensiveHousing", "SubTaskBuyAppartmentInHotel", "SubTaskRelaxAtHome"})
        ASSERT_EQ(before->HasFlagByName(qelcore::Utf8ToWide(flag)), 0) << flag;

    rwtest::SPlayOptions options;
    options.maxFrames = 12000;
    options.fixedDt = "0.02";
    ASSERT_EQ(run.Run(rwtest::HomeScript(pixels, false), options), 0) << run.Describe();

    const auto ann = rwtest::ReadPlayerSave(run.Folder(), L"Ann");
    ASSERT_NE(ann, nullptr) << run.Describe();
    const SPersonageData& d = ann->Data();
    CPersonageFields f(ann->Data());
    EXPECT_EQ(d.homeType, 2);
    const int wallpaper = f.HomeStuff(9).itemId;
    EXPECT_GE(wallpaper, 3003) << "a wallpaper of the store";
    const int cost = CatalogueCost("FurnStoreStuff/Wallpapers.xml", wallpaper);
    ASSERT_GT(cost, 0);
    const int packet = CatalogueCost("Stuff/GroceryStore.xml", 0);
    ASSERT_GT(packet, 0);
    EXPECT_EQ(d.money, was.money - rwtest::kHomePackets * packet - 1500 - cost);
    EXPECT_EQ(f.HomeStuff(10).itemId, 3501);
    EXPECT_EQ(f.HomeStuff(11).itemId, 2001);
    // The packet clicked (the fridge's first place) is eaten, the other kept.
    EXPECT_EQ(d.fridge4[0], 0);
    EXPECT_NE(d.fridge4[1], 0);
    EXPECT_EQ(d.kitchenFoodCount, rwtest::kHomePackets - 1);
    for (const char* flag : {"MoreExpensiveHousing", "SubTaskBuyAppartmentInHotel", "SubTaskRelaxAtHome"})
        EXPECT_NE(ann->HasFlagByName(qelcore::Utf8ToWide(flag)), 0) << flag;
    for (const auto& row : run.RowsOfLevel("error")) {
        EXPECT_EQ(row.find("Load"), std::string::npos) << row;
        EXPECT_EQ(row.find("don't loaded"), std::string::npos) << row;
    }
}

} // namespace
