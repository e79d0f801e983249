// SPDX-License-Identifier: GPL-3.0-or-later
// The clothes store played on the real program: Ann, a prepared shopper, buys
// the front top (painted) and the front shoes; the save shows what she paid,
// wears and owns.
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
    ASSERT_EQ(rwtest::Shop(run, false, {}), 0) << run.Describe();
    ASSERT_TRUE(run.HasRow("Clothes store opened: female catalogues.")) << run.Describe();
    const std::string ann = run.ReadFile("VelmoSaves/Ann.vlm");
    const size_t worn = offsetof(SPersonageData, lookColors), owned = offsetof(SPersonageData, ownedClothes);
    const int top = At<int32_t>(ann, worn + sizeof(SItemColors)), shoes = At<int32_t>(ann, worn + 3 * sizeof(SItemColors));
    const int paid = CostIn("FemaleTorso", top) + CostIn("FemaleShoes", shoes);
    ASSERT_GT(CostIn("FemaleTorso", top), 0) << top;
    ASSERT_GT(CostIn("FemaleShoes", shoes), 0) << shoes;
    EXPECT_EQ(At<int32_t>(ann, 0x698), 300 - paid);
    EXPECT_EQ(At<int32_t>(ann, 0x5D4C), paid) << "money spent on clothes";
    const size_t topOwned = owned + 1 * kClothesSlots * sizeof(SItemColors);
    EXPECT_EQ(At<int32_t>(ann, topOwned), top);
    EXPECT_EQ(At<int32_t>(ann, owned + 3 * kClothesSlots * sizeof(SItemColors)), shoes);
    EXPECT_EQ(ann.substr(topOwned + 8, 48), ann.substr(worn + sizeof(SItemColors) + 8, 48)) << "owned in the worn colours";
    bool flagged = false;
    for (int i = 0; i < kFlagSlots; ++i) flagged = flagged || At<int32_t>(ann, offsetof(SPersonageData, flags) + 4u * i) == 1113;
    EXPECT_TRUE(flagged) << "SubTaskBuyClothes";
    EXPECT_TRUE(run.HasRow("Clothes cart checkout: 2 pieces, $" + std::to_string(paid) + " paid."));
    EXPECT_TRUE(run.RowsOfLevel("error").empty()) << run.Describe();   // no "Load ..." nor "don't loaded" error
}

} // namespace
