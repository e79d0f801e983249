// SPDX-License-Identifier: GPL-3.0-or-later
// What the figure in the clothes store wears: long tops covering the rows under
// them, taking a piece off, and the body's form in heels.
#include <gtest/gtest.h>

#include "ClothesStoreTryOn.h"

namespace clothes_test {

namespace {
using T = CClothesStoreTryOn;

// The character's outfit: a coloured piece in every row.
struct SWorn {
    SItemColors items[T::kSlots];
    SWorn()
    {
        const int ids[T::kSlots] = {20001, 21001, 22005, 23007};
        for (int s = 0; s < T::kSlots; ++s) {
            items[s].itemId = ids[s];
            // 0.25 differs from the try-on's starting 1.0, so the colour check after Wear can tell
            // whether colours were copied.
            items[s].colors[0] = 0.25f;
        }
    }
};
} // namespace

// A fresh try-on holds -1 in every row with all colours at 1.0; Wear copies only the item ids, so
// each colour stays 1.0 rather than the outfit's 0.25, and Clear sets every id back to -1.
TEST(ClothesStoreTryOn, StartsBareInWhiteAndWearingTakesTheIdsNotTheColours)
{
    T tryOn;
    for (int s = 0; s < T::kSlots; ++s) {
        EXPECT_EQ(tryOn[s].itemId, -1) << s;
        for (float c : tryOn[s].colors) EXPECT_EQ(c, 1.0f) << s;
    }
    const SWorn worn;
    tryOn.Wear(worn.items);
    for (int s = 0; s < T::kSlots; ++s) {
        EXPECT_EQ(tryOn[s].itemId, worn.items[s].itemId) << s;
        EXPECT_EQ(tryOn[s].colors[0], 1.0f) << s;
    }
    tryOn.Clear();
    for (int s = 0; s < T::kSlots; ++s) EXPECT_EQ(tryOn[s].itemId, -1) << s;
}

TEST(ClothesStoreTryOn, LongTopsCoverThePantsAndTheLongestTheShoes)
{
    struct SCase {
        int torso;
        bool covers, coversShoes;
    };
    // The cases sit on each side of every boundary: 21010 covers nothing and 21011 starts covering
    // the pants, 21020 still leaves the shoes, 21021 and 21022 also cover the shoes, and 21023 and
    // -1 (no top) cover nothing.
    const SCase cases[] = {{21001, false, false}, {21010, false, false}, {21011, true, false},
                           {21020, true, false},  {21021, true, true},   {21022, true, true},
                           {21023, false, false}, {-1, false, false}};
    const SWorn worn;
    for (const SCase& c : cases) {
        T tryOn;
        tryOn.Wear(worn.items);
        // Picking a covering top sets the covered rows to -1 in the same call, so Pick alone is
        // enough for the row checks below.
        tryOn.Pick(T::kTorso, c.torso);
        EXPECT_EQ(tryOn.CoverUnderTop(), c.covers) << c.torso;
        EXPECT_EQ(tryOn[T::kTorso].itemId, c.torso) << c.torso;
        EXPECT_EQ(tryOn[T::kPants].itemId, c.covers ? -1 : worn.items[T::kPants].itemId) << c.torso;
        EXPECT_EQ(tryOn[T::kShoes].itemId, c.coversShoes ? -1 : worn.items[T::kShoes].itemId) << c.torso;
        // Row 0 is never covered, so it keeps the worn id in every case.
        EXPECT_EQ(tryOn[0].itemId, worn.items[0].itemId) << c.torso;
    }
}

TEST(ClothesStoreTryOn, TakingTheTopOffUncoversWhatIsWornUnlessOtherPiecesWerePicked)
{
    const SWorn worn;
    struct SCase {
        bool pantsPicked, shoesPicked;
    };
    // All four combinations of the picked flags: each flag alone decides whether its row stays
    // empty or gets the worn piece back.
    for (const SCase c : {SCase{false, false}, SCase{true, false}, SCase{false, true}, SCase{true, true}}) {
        T tryOn;
        tryOn.Wear(worn.items);
        tryOn.Pick(T::kTorso, 21021);
        ASSERT_TRUE(tryOn.CoverUnderTop());
        // Taking the top off puts the worn top back and refills each covered row whose flag is
        // false.
        tryOn.TakeOff(T::kTorso, worn.items, c.pantsPicked, c.shoesPicked);
        EXPECT_EQ(tryOn[T::kTorso].itemId, worn.items[T::kTorso].itemId);
        EXPECT_EQ(tryOn[T::kPants].itemId, c.pantsPicked ? -1 : worn.items[T::kPants].itemId) << c.pantsPicked;
        EXPECT_EQ(tryOn[T::kShoes].itemId, c.shoesPicked ? -1 : worn.items[T::kShoes].itemId) << c.shoesPicked;
    }
    // A piece picked for the pants is kept when the top comes off.
    T tryOn;
    tryOn.Wear(worn.items);
    // Only a picked pants id is set here, and the top stays as worn, so the pants row keeps 22009.
    tryOn.Pick(T::kPants, 22009);
    tryOn.TakeOff(T::kTorso, worn.items, true, false);
    EXPECT_EQ(tryOn[T::kPants].itemId, 22009);
}

TEST(ClothesStoreTryOn, TakingOffOtherRowsOrWithoutACharacterUncoversNothing)
{
    const SWorn worn;
    T tryOn;
    tryOn.Pick(T::kTorso, 21021);
    ASSERT_TRUE(tryOn.CoverUnderTop());
    // With no worn outfit there is nothing to restore, so the top and both covered rows all stay
    // -1.
    tryOn.TakeOff(T::kTorso, nullptr, false, false);
    EXPECT_EQ(tryOn[T::kTorso].itemId, -1);
    EXPECT_EQ(tryOn[T::kPants].itemId, -1);
    EXPECT_EQ(tryOn[T::kShoes].itemId, -1);

    tryOn.Pick(T::kShoes, 23002);
    // The shoes come back from the outfit, but the pants row, emptied by the earlier top, stays
    // -1.
    tryOn.TakeOff(T::kShoes, worn.items, false, false);
    EXPECT_EQ(tryOn[T::kShoes].itemId, worn.items[T::kShoes].itemId);
    EXPECT_EQ(tryOn[T::kPants].itemId, -1);   // only the top brings covered rows back
}

TEST(ClothesStoreTryOn, HeelsGiveTheFourBodiesTheirShoeFormAndTakingThemOffGivesItBack)
{
    struct SCase {
        int code, inHeels;
    };
    // Codes 1, 3, 5 and 6 gain a heeled form made by doubling the digit (1 to 11, 3 to 33); 2, 4,
    // 7 and 0 map to themselves both ways.
    const SCase cases[] = {{1, 11}, {3, 33}, {5, 55}, {6, 66}, {2, 2}, {4, 4}, {7, 7}, {0, 0}};
    for (const SCase& c : cases) {
        EXPECT_EQ(T::ShoeFormCode(c.code, true), c.inHeels) << c.code;
        EXPECT_EQ(T::ShoeFormCode(c.inHeels, false), c.code) << c.code;
        // Either form stays as it is when asked for the form it has.
        EXPECT_EQ(T::ShoeFormCode(c.inHeels, true), c.inHeels) << c.code;
        EXPECT_EQ(T::ShoeFormCode(c.code, false), c.code) << c.code;
    }
}

} // namespace clothes_test
