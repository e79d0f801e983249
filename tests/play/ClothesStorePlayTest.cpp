// SPDX-License-Identifier: GPL-3.0-or-later
// The clothes store played on the real program: Ann, from a kept save, works
// for her money, then buys the front top (painted) and the front shoes; the
// save shows what she paid, wears and owns against what it held before.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>

#include "ClothesStoreScript.h"
#include "PersonageData.h"
#include "PlayRun.h"

namespace {

template <class T> T At(const std::string& bytes, size_t offset) {
    T v{};
    std::memcpy(&v, bytes.data() + offset, sizeof v);
    return v;
}

// A piece's price as its catalogue lists it; -1 when the id is not sold there.
int CostIn(const std::string& catalogue, int itemId) {
    std::ifstream in(std::string(RW_SOURCE_DIR) + "/Data/Velmo/XMLs/ClothesStoreStuff/" + catalogue + ".xml");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::smatch m;
    const std::regex row("ItemID=\"" + std::to_string(itemId) + "\" GroupID=\"\\d+\" Cost=\"(\\d+)\"");
    return std::regex_search(text, m, row) ? std::stoi(m[1]) : -1;
}

TEST(ClothesStorePlay, AnnBuysAPaintedTopAndShoesAndWearsThem) {
    rwtest::CPlayRun run;
    ASSERT_EQ(rwtest::EarnForClothes(run, {}), 0);
    const std::string was = run.ReadFile("VelmoSaves/Ann.vlm");
    ASSERT_GT(was.size(), offsetof(SPersonageData, ownedClothes) + sizeof(SPersonageData::ownedClothes));
    ASSERT_EQ(run.Run(rwtest::ClothesStoreScript(false)), 0) << run.Describe();
    ASSERT_TRUE(run.HasRow("Clothes store opened: female catalogues.")) << run.Describe();
    const std::string ann = run.ReadFile("VelmoSaves/Ann.vlm");
    const size_t worn = offsetof(SPersonageData, lookColors), owned = offsetof(SPersonageData, ownedClothes);
    const int top = At<int32_t>(ann, worn + sizeof(SItemColors)), shoes = At<int32_t>(ann, worn + 3 * sizeof(SItemColors));
    ASSERT_NE(top, At<int32_t>(was, worn + sizeof(SItemColors))) << "a new top worn";
    ASSERT_NE(shoes, At<int32_t>(was, worn + 3 * sizeof(SItemColors))) << "new shoes worn";
    const int paid = CostIn("FemaleTorso", top) + CostIn("FemaleShoes", shoes);
    ASSERT_GT(CostIn("FemaleTorso", top), 0) << top;
    ASSERT_GT(CostIn("FemaleShoes", shoes), 0) << shoes;
    EXPECT_EQ(At<int32_t>(ann, 0x698), At<int32_t>(was, 0x698) - paid);
    EXPECT_EQ(At<int32_t>(ann, 0x5D4C), At<int32_t>(was, 0x5D4C) + paid) << "money spent on clothes";
    // She owned no clothes: the pieces bought are the first of their rows.
    const size_t topOwned = owned + 1 * kClothesSlots * sizeof(SItemColors);
    const size_t shoesOwned = owned + 3 * kClothesSlots * sizeof(SItemColors);
    ASSERT_EQ(At<int32_t>(was, topOwned), -1);
    ASSERT_EQ(At<int32_t>(was, shoesOwned), -1);
    EXPECT_EQ(At<int32_t>(ann, topOwned), top);
    EXPECT_EQ(At<int32_t>(ann, shoesOwned), shoes);
    EXPECT_EQ(ann.substr(topOwned + 8, 48), ann.substr(worn + sizeof(SItemColors) + 8, 48)) << "owned in the worn colours";
    auto flagged = [](const std::string& save) {
        bool found = false;
        for (int i = 0; i < kFlagSlots; ++i)
            found = found || At<int32_t>(save, offsetof(SPersonageData, flags) + 4u * i) == 1113;
        return found;
    };
    ASSERT_FALSE(flagged(was));
    EXPECT_TRUE(flagged(ann)) << "SubTaskBuyClothes";
    EXPECT_TRUE(run.HasRow("Clothes cart checkout: 2 pieces, $" + std::to_string(paid) + " paid."));
    EXPECT_TRUE(run.RowsOfLevel("error").empty()) << run.Describe();   // no "Load ..." nor "don't loaded" error
}

} // namespace
