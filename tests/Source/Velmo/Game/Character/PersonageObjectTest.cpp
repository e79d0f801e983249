// SPDX-License-Identifier: GPL-3.0-or-later
// The character object: its HUD objects' life and the clothes it keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "CharacterColors.h"
#include "PersImageLook.h"
#include "Personage.h"
#include "qelgame/GameCore.h"

TEST(PersonageObject, CoreGivesTheHudObjectsAndReleaseTakesThemAll) {
    qelgame::CGameCore core(qelgame::EBackend::Headless);
    auto p = std::make_unique<CPersonage>(&core, nullptr);
    EXPECT_NE(p->m_pDayTimeBar, nullptr);
    EXPECT_NE(p->m_pHappinessBar, nullptr);
    EXPECT_NE(p->m_pFatigueBar, nullptr);
    EXPECT_NE(p->m_pSatietyBar, nullptr);
    EXPECT_NE(p->m_pMoneyBack, nullptr);
    EXPECT_NE(p->m_pMoneyLabel, nullptr);
    EXPECT_EQ(p->m_pPanelModel, nullptr) << "the panel comes with the HUD load";
    p->Path() = {1, 2, 3};
    p->Release();
    EXPECT_EQ(p->m_pDayTimeBar, nullptr);
    EXPECT_EQ(p->m_pSatietyBar, nullptr);
    EXPECT_EQ(p->m_pMoneyLabel, nullptr);
    EXPECT_TRUE(p->Path().empty());
    // A second release and the destructor after it find nothing left to free.
    p->Release();
    p.reset();
}

TEST(PersonageObject, NoCoreNoHud) {
    CPersonage p(nullptr, nullptr);
    EXPECT_EQ(p.m_pDayTimeBar, nullptr);
    EXPECT_EQ(p.m_pMoneyBack, nullptr);
    EXPECT_EQ(p.Data().money, 15);
}

// Every screen draws her look: without colours of her own (before the colour window, or
// from a save without them) it holds the default ones, never transparent ones.
TEST(PersonageObject, HerLookHasTheDefaultColoursUntilSheHasHerOwn) {
    CPersonage p(nullptr, nullptr);
    for (float& c : p.Data().bodyColors) c = 0.0f;
    p.SyncImageLook();
    auto rgba = [](const SColorRGBA& k) { return std::vector<float>{k.r, k.g, k.b, k.a}; };
    const SPersImageLook& look = p.ImageLook();
    const SColorRGBA* drawn[4] = {&look.skin, &look.faceColor, &look.extraColor, &look.hair};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(rgba(*drawn[i]), rgba(kDefaultBodyColors[i])) << i;
    const float own[4] = {0.1f, 0.2f, 0.3f, 1.0f};
    std::copy(own, own + 4, p.Data().bodyColors + 12);
    p.SyncImageLook();
    EXPECT_EQ(rgba(look.hair), std::vector<float>(own, own + 4));
    EXPECT_EQ(rgba(look.skin), std::vector<float>(4, 0.0f)) << "her own, even where she left one unset";
}

namespace {

SItemColors Colours(int32_t id) {
    SItemColors c;
    c.itemId = id;
    c.value = id % 7;
    c.colors[5] = 0.25f;
    return c;
}

} // namespace

TEST(PersonageObject, ClothesGoToTheFirstFreeSlotOfTheirCategory) {
    CPersonage p(nullptr, nullptr);
    SPersonageData& d = p.Data();
    d.ownedClothes[1][0].itemId = 21001;   // slot 0 of category 102 taken
    EXPECT_EQ(p.AddOwnedClothes(102, Colours(21005)), 1);
    EXPECT_EQ(d.ownedClothes[1][1].itemId, 21005);
    EXPECT_EQ(d.ownedClothes[1][1].value, 21005 % 7);
    EXPECT_FLOAT_EQ(d.ownedClothes[1][1].colors[5], 0.25f);
    // A slot freed in the middle is used before the end.
    d.ownedClothes[3][0].itemId = 23001;
    d.ownedClothes[3][2].itemId = 23003;
    EXPECT_EQ(p.AddOwnedClothes(104, Colours(23009)), 1);
    EXPECT_EQ(d.ownedClothes[3][1].itemId, 23009);
    EXPECT_EQ(d.ownedClothes[3][2].itemId, 23003);
    // Other categories are not kept anywhere.
    for (int category : {100, 105, 0, -1}) EXPECT_EQ(p.AddOwnedClothes(category, Colours(1)), 0) << category;
    EXPECT_EQ(d.ownedClothes[0][0].itemId, -1);
}

TEST(PersonageObject, FullCategoryKeepsNothing) {
    CPersonage p(nullptr, nullptr);
    for (int i = 0; i < kClothesSlots; ++i) ASSERT_EQ(p.AddOwnedClothes(101, Colours(20000 + i)), 1) << i;
    const SPersonageData before = p.Data();
    EXPECT_EQ(p.AddOwnedClothes(101, Colours(20999)), 0);
    EXPECT_EQ(std::memcmp(&before, &p.Data(), sizeof before), 0);
    EXPECT_EQ(p.Data().ownedClothes[1][0].itemId, -1) << "the next category is untouched";
}
