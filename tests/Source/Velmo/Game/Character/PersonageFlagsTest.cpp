// SPDX-License-Identifier: GPL-3.0-or-later
// Achievement flags: one entry per id, used slots packed at the front, a full
// list stores nothing, and the add result tells "already there" from "slot 1".
#include <algorithm>

#include "WalkFixture.h"

namespace walk_test {

using EFlagAdd = CPersonage::EFlagAdd;

class Flags : public PersonageTest {
protected:
    int Count(int32_t id) { return static_cast<int>(std::count(std::begin(D().flags), std::end(D().flags), id)); }
    int Used() { return kFlagSlots - Count(-1); }
    // Every used slot lies before every free one.
    bool Packed() {
        auto firstFree = std::find(std::begin(D().flags), std::end(D().flags), -1);
        return std::all_of(firstFree, std::end(D().flags), [](int32_t f) { return f == -1; });
    }
    void Fill() {
        for (int i = 0; i < kFlagSlots; ++i) D().flags[i] = 10000 + i;
    }
};

TEST_F(Flags, NewCharacterHoldsOnlyTheNoLoansFlag) {
    EXPECT_EQ(D().flags[0], 557);
    EXPECT_EQ(Used(), 1);
    EXPECT_EQ(pers->HasFlag(557), 1);
    EXPECT_EQ(pers->HasFlagByName(L"HaveNotLoans"), 1);
    EXPECT_EQ(pers->HasFlag(558), 0);
}

TEST_F(Flags, AddingTwiceKeepsOneEntryAndTheResultSaysWhichHappened) {
    int slot = -5;
    EXPECT_EQ(pers->AddFlagResult(700, &slot), EFlagAdd::Added);
    EXPECT_EQ(slot, 1);
    EXPECT_EQ(pers->AddFlagResult(700, &slot), EFlagAdd::Already);
    EXPECT_EQ(slot, 1);
    // The plain answer is 1 both times: stored in slot 1, then already there.
    EXPECT_EQ(pers->AddFlag(700), 1);
    EXPECT_EQ(pers->AddFlag(701), 2);
    EXPECT_EQ(pers->AddFlag(557), 1);
    EXPECT_EQ(Count(700), 1);
    EXPECT_EQ(Count(557), 1);
    EXPECT_EQ(Used(), 3);
}

TEST_F(Flags, RemovingClosesTheGapAndTheNextAddUsesTheFreedEnd) {
    for (int32_t id : {10, 20, 30, 40}) pers->AddFlag(id);
    pers->RemoveFlag(20);
    EXPECT_TRUE(Packed());
    EXPECT_EQ(std::vector<int32_t>(D().flags, D().flags + 5), (std::vector<int32_t>{557, 10, 30, 40, -1}));
    EXPECT_EQ(pers->HasFlag(20), 0);
    EXPECT_EQ(pers->HasFlag(40), 1);
    EXPECT_EQ(pers->AddFlag(50), 4);
    pers->RemoveFlag(999);   // absent: nothing moves
    EXPECT_EQ(std::vector<int32_t>(D().flags, D().flags + 6), (std::vector<int32_t>{557, 10, 30, 40, 50, -1}));
}

TEST_F(Flags, FullListStoresNothingAndFreesItsLastSlotOnRemoval) {
    Fill();
    EXPECT_EQ(pers->AddFlag(5), kFlagSlots);
    EXPECT_EQ(pers->AddFlagResult(5), EFlagAdd::Full);
    EXPECT_EQ(pers->HasFlag(5), 0);
    EXPECT_EQ(pers->AddFlag(10000 + 999), 1);   // present in the last slot

    pers->RemoveFlag(10000 + 999);
    EXPECT_EQ(D().flags[kFlagSlots - 1], -1);
    EXPECT_EQ(D().flags[kFlagSlots - 2], 10000 + 998);
    pers->RemoveFlag(10000);   // the first: all move down one place
    EXPECT_EQ(D().flags[0], 10001);
    EXPECT_EQ(D().flags[kFlagSlots - 3], 10000 + 998);
    EXPECT_EQ(D().flags[kFlagSlots - 2], -1);
    EXPECT_TRUE(Packed());
    EXPECT_EQ(pers->AddFlag(5), kFlagSlots - 2);
}

TEST_F(Flags, TheFreeMarkerIsNeverAFlag) {
    EXPECT_EQ(pers->HasFlag(-1), 0);
    EXPECT_EQ(pers->AddFlag(-1), kFlagSlots);
    EXPECT_EQ(pers->AddFlagResult(-1), EFlagAdd::Invalid);
    pers->RemoveFlag(-1);
    EXPECT_EQ(Used(), 1);
    EXPECT_TRUE(Packed());
}

TEST_F(Flags, TheScanStopsAtTheFirstFreeSlot) {
    D().flags[1] = -1;
    D().flags[2] = 42;   // behind a hole: not part of the list
    EXPECT_EQ(pers->HasFlag(42), 0);
    pers->RemoveFlag(42);
    EXPECT_EQ(D().flags[2], 42);
}

TEST_F(Flags, NamesGoThroughTheRequirementTable) {
    const int id = g_RequirementIds.at(L"LiveInTownAbove5Days");
    EXPECT_EQ(pers->SetFlagByName(L"LiveInTownAbove5Days"), 1);   // slot 1
    EXPECT_EQ(pers->HasFlag(id), 1);
    EXPECT_EQ(pers->SetFlagByName(L"LiveInTownAbove5Days"), 1);   // already there
    EXPECT_EQ(Count(id), 1);
    pers->RemoveFlagByName(L"HaveNotLoans");
    EXPECT_EQ(pers->HasFlag(557), 0);
    EXPECT_EQ(D().flags[0], id);
}

TEST_F(Flags, AnUnknownKeyChangesNothing) {
    EXPECT_EQ(pers->SetFlagByName(L"NoSuchRequirementKey"), kFlagSlots);
    EXPECT_EQ(pers->HasFlag(0), 0);
    EXPECT_EQ(pers->HasFlagByName(L"NoSuchRequirementKey"), 0);
    pers->RemoveFlagByName(L"NoSuchRequirementKey");
    EXPECT_EQ(Used(), 1);
    EXPECT_EQ(g_RequirementIds.count(L"NoSuchRequirementKey"), 0u);
}

} // namespace walk_test
