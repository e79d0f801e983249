// SPDX-License-Identifier: GPL-3.0-or-later
// Home, kitchen, buying a home and the furniture store played on the real
// program: what Ann's save holds afterwards. (Sleeping is the home tests'.)
#include <gtest/gtest.h>

#include "HomeScript.h"
#include "PlayRun.h"
#include "Velmo.h"
#include "qelcore/StringUtil.h"
#include "qelcore/Xml.h"

namespace {

// The cost of a furniture piece in its store catalogue; -1 when it is not there.
int WallpaperCost(int itemId) {
    qelxml::CXmlDocument doc;
    const auto path = std::filesystem::path(RW_SOURCE_DIR) / "Data/Velmo/XMLs/FurnStoreStuff/Wallpapers.xml";
    if (!doc.Load(path.wstring()) || !doc.Root()) return -1;
    for (TiXmlElement* e = qelxml::FirstChildElementAny(doc.Root()); e; e = qelxml::NextSiblingElementAny(e))
        if (qelxml::AttrInt(e, L"ItemID", -1) == itemId) return qelxml::AttrInt(e, L"Cost", -1);
    return -1;
}

TEST(HomePlay, AnnRestsEatsBuysTheHotelAndPapersIt) {
    rwtest::SHomePixels pixels{};
    ASSERT_TRUE(rwtest::HomePixels(pixels));
    rwtest::CPlayRun run;
    ASSERT_TRUE(rwtest::MakePreparedAnn(run));
    const std::wstring save = (run.Folder() / "VelmoSaves" / "Ann.vlm").wstring();
    rwtest::SPlayOptions options;
    options.maxFrames = 12000;
    options.fixedDt = "0.02";
    ASSERT_EQ(run.Run(rwtest::HomeScript(pixels, false), options), 0) << run.Describe();

    CVelmo::InitRequirementNames();   // flags by name
    CPersonage ann(nullptr, nullptr);
    ASSERT_EQ(ann.LoadFromFile(save, 0), 1);
    const SPersonageData& d = ann.Data();
    CPersonageFields f(ann.Data());
    EXPECT_EQ(d.homeType, 2);
    const int wallpaper = f.HomeStuff(9).itemId;
    EXPECT_GE(wallpaper, 3003) << "a wallpaper of the store";
    const int cost = WallpaperCost(wallpaper);
    ASSERT_GT(cost, 0);
    EXPECT_EQ(d.money, 3000 - 1500 - cost);
    EXPECT_EQ(f.HomeStuff(10).itemId, 3501);
    EXPECT_EQ(f.HomeStuff(11).itemId, 2001);
    EXPECT_EQ(d.fridge4[0] + d.fridge4[1], 1) << "one packet eaten";
    EXPECT_EQ(d.kitchenFoodCount, 1);
    for (const char* flag : {"MoreExpensiveHousing", "SubTaskBuyAppartmentInHotel", "SubTaskRelaxAtHome"})
        EXPECT_NE(ann.HasFlagByName(qelcore::Utf8ToWide(flag)), 0) << flag;
    for (const auto& row : run.RowsOfLevel("error")) {
        EXPECT_EQ(row.find("Load"), std::string::npos) << row;
        EXPECT_EQ(row.find("don't loaded"), std::string::npos) << row;
    }
}

} // namespace
