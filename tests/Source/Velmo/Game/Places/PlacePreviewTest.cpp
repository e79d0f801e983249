// SPDX-License-Identifier: GPL-3.0-or-later
// The electronics store's preview on its own: which piece fills which slot,
// when a piece counts as new, the blend between the backdrops and the fade-in.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Article.h"
#include "CarouselOwner.h"
#include "ColorObj.h"
#include "HomeObjects.h"
#include "PersonageData.h"
#include "PlacePreview.h"

namespace {

class PlacePreview : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (SFurnishing& f : owner->homeStuff) f.itemId = -1;
        for (SFurnishing& f : owner->kitchenStuff) f.itemId = -1;
    }
    void TearDown() override
    {
        g_StuffObjects.clear();
        g_KitchenStuffObjects.clear();
    }
    static SCartEntry Chosen(int group, int id) { return SCartEntry{group, id, 0}; }
    // The value after each of so many frames of dt.
    template <class Step, class Value> static std::vector<float> Run(Step step, Value value, float dt, int frames)
    {
        std::vector<float> seen;
        for (int i = 0; i < frames; ++i) {
            step(dt);
            seen.push_back(value());
        }
        return seen;
    }

    CPlacePreview preview;
    std::unique_ptr<SPersonageData> owner = std::make_unique<SPersonageData>();
};

struct SSlotCase {
    const char* name;
    int group, id;
    int homeSlot;      // what the group's home slot holds afterwards
    int kitchenSlot;   // what the group's kitchen slot holds afterwards; unused outside the kitchen's groups
    int changes;
};

const SSlotCase kSlotCases[] = {
    {"HomePiece", 18, 18001, 18001, -1, 1},
    {"FirstKitchenGroup", 40, 40002, 40002, 40002, 2},
    {"LastKitchenGroup", 44, 44003, 44003, 44003, 2},
    {"TheFridgeStaysTheKitchens", 44, 44, 44, -1, 1},
    {"BeyondTheKitchenGroups", 45, 45001, 45001, -1, 1},
};

class PlacePreviewSlots : public PlacePreview, public ::testing::WithParamInterface<SSlotCase> {};

TEST_P(PlacePreviewSlots, TheChosenPieceTakesItsGroupsSlot)
{
    const SSlotCase& c = GetParam();
    EXPECT_EQ(preview.FillSlots(Chosen(c.group, c.id), owner.get()), c.changes);
    EXPECT_EQ(preview.HomeSlot(c.group), c.id);
    if (c.group < kKitchenStuffRecords) {
        EXPECT_EQ(preview.KitchenSlot(c.group), c.kitchenSlot);
    }
    EXPECT_EQ(preview.FillSlots(Chosen(c.group, c.id), owner.get()), 0) << "the same piece again is not new";
    EXPECT_EQ(preview.HomeSlot(c.group), c.homeSlot);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlacePreviewSlots, ::testing::ValuesIn(kSlotCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlacePreview, NothingChosenLeavesEverySlotToTheOwnedFurnishings)
{
    preview.FillSlots(Chosen(18, 18001), owner.get());
    EXPECT_EQ(preview.FillSlots(Chosen(-1, -1), owner.get()), 0);
    EXPECT_EQ(preview.HomeSlot(18), -1) << "the slots are refilled each frame";
}

// An owned furnishing shows in its slot in its own colours, unless the chosen piece
// has that slot; a furnishing without its object in the home stays out.
TEST_F(PlacePreview, OwnedFurnishingsFillTheSlotsTheChosenPieceLeaves)
{
    CColorObj sofa, lamp, fridge;
    g_StuffObjects = {{18500, &sofa}, {20001, &lamp}};
    g_KitchenStuffObjects = {{44, &fridge}};
    owner->homeStuff[18] = SFurnishing{18500, {0.1f, 0.2f, 0.3f, 0.4f}, 0.0f};
    owner->homeStuff[20] = SFurnishing{20001, {0.5f, 0.6f, 0.7f, 0.8f}, 0.0f};
    owner->homeStuff[21].itemId = 21007;   // no object for it
    owner->kitchenStuff[44].itemId = 44;

    preview.FillSlots(Chosen(18, 18002), owner.get());
    EXPECT_EQ(preview.HomeSlot(18), 18002);
    EXPECT_EQ(preview.HomeSlot(20), 20001);
    EXPECT_EQ(preview.HomeSlot(21), -1);
    EXPECT_EQ(preview.KitchenSlot(44), 44);
    EXPECT_FLOAT_EQ(lamp.GetColor(0).b, 0.7f);
    EXPECT_FLOAT_EQ(lamp.GetColor(0).a, 0.8f);

    preview.FillSlots(Chosen(-1, -1), owner.get());
    EXPECT_EQ(preview.HomeSlot(18), 18500) << "the owned sofa back once nothing is chosen";
    EXPECT_FLOAT_EQ(sofa.GetColor(0).r, 0.1f);
}

TEST_F(PlacePreview, OnlyAPieceNewToItsSlotCounts)
{
    EXPECT_EQ(preview.FillSlots(Chosen(18, 18001), owner.get()), 1);
    EXPECT_EQ(preview.FillSlots(Chosen(18, 18001), nullptr), 0);
    EXPECT_EQ(preview.FillSlots(Chosen(18, 18002), nullptr), 1);
    EXPECT_EQ(preview.FillSlots(Chosen(-1, -1), nullptr), 0) << "nothing chosen is no new piece";
    EXPECT_EQ(preview.FillSlots(Chosen(18, 18002), nullptr), 0) << "the last piece seen, though not the last frame's";
}

// From half way the blend leans to the home for a home's piece, away for any other,
// by a steady step a frame, and stops at either end.
TEST_F(PlacePreview, TheBlendLeansToTheHomeForAHomesPieceAndStopsAtTheEnds)
{
    CArticle homePiece, kitchenPiece;
    homePiece.m_stuffType = kStuffAppartment;
    kitchenPiece.m_stuffType = kStuffKitchen;
    const float dt = 0.02f;
    EXPECT_FLOAT_EQ(preview.Blend(), 0.5f);
    auto towards = [&](const CItem& piece, int frames) {
        return Run([&](float t) { preview.StepBlend(piece, t); }, [&] { return preview.Blend(); }, dt, frames);
    };
    const std::vector<float> up = towards(homePiece, 10);
    EXPECT_NEAR(up[1] - up[0], CPlacePreview::kBlendPerSecond * dt, 1e-6f);
    EXPECT_FLOAT_EQ(up.back(), 1.0f);
    for (size_t i = 1; i < up.size(); ++i) EXPECT_GE(up[i], up[i - 1]) << i;
    // Half the way at seven a second is 0.07 s: the fourth frame of 0.02 s reaches the end.
    EXPECT_LT(up[2], 1.0f);
    EXPECT_FLOAT_EQ(up[3], 1.0f);

    const std::vector<float> down = towards(kitchenPiece, 20);
    EXPECT_LT(down[0], 1.0f);
    EXPECT_FLOAT_EQ(down.back(), 0.0f);
    for (size_t i = 1; i < down.size(); ++i) EXPECT_LE(down[i], down[i - 1]) << i;
}

TEST_F(PlacePreview, TheFadeWaitsForThePlayersFirstActAndResetsOnEntering)
{
    auto fade = [&](int frames) {
        return Run([&](float t) { preview.StepFade(t); }, [&] { return preview.Fade(); }, 0.05f, frames);
    };
    EXPECT_FLOAT_EQ(fade(30).back(), 0.0f) << "no fade before the player acts";
    preview.StartFade();
    const std::vector<float> in = fade(12);
    EXPECT_GT(in[0], 0.0f);
    EXPECT_LT(in[8], 1.0f);
    EXPECT_FLOAT_EQ(in[9], 1.0f) << "half a second";
    EXPECT_FLOAT_EQ(in.back(), 1.0f);

    preview.FillSlots(Chosen(18, 18001), owner.get());
    preview.Reset(nullptr);
    EXPECT_FLOAT_EQ(preview.Fade(), 0.0f);
    EXPECT_FALSE(preview.FadeStarted());
    EXPECT_EQ(preview.HomeSlot(18), -1);
    EXPECT_FLOAT_EQ(fade(5).back(), 0.0f);
}

} // namespace
