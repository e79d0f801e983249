// SPDX-License-Identifier: GPL-3.0-or-later
// Owned goods per item type and the pending queue.
#include <algorithm>
#include <cstring>

#include "WalkFixture.h"

namespace walk_test {

// Fixture over PersonageTest that reads the character's per-type owned-item table straight from
// the record D(), so each check sees exactly what the purchase calls wrote.
class OwnedItems : public PersonageTest {
protected:
    // Returns a reference into the live record, so a value read after a later call already
    // reflects that call.
    const SOwnedItem& Slot(int type, int i) { return D().OwnedItems[type][i]; }
    // Counts the slots of one type whose itemId is not -1, the free marker; a freed slot keeps its
    // old value but is not counted.
    int Used(int type) {
        return static_cast<int>(std::count_if(std::begin(D().OwnedItems[type]), std::end(D().OwnedItems[type]),
                                              [](const SOwnedItem& s) { return s.itemId != -1; }));
    }
};

// Five purchases fill slots 0 to 4 with values 0, 10, 20, 30 and 40. Giving up id 102 answers its
// 20 and frees slot 2. The next purchase, id 200, reuses slot 2 instead of slot 5, so five slots
// stay in use.
TEST_F(OwnedItems, AGivenUpItemLeavesItsSlotForTheNextPurchase) {
    for (int i = 0; i < 5; ++i) pers->SetMemForPurchasedItem(4, 100 + i, 10.0f * i);
    EXPECT_EQ(pers->RemMemForPurchasedItem(4, 102), 20.0f);
    EXPECT_EQ(Slot(4, 2).itemId, -1);
    EXPECT_EQ(pers->HasMemForPurchasedItem(4, 102), 0);
    EXPECT_EQ(pers->HasMemForPurchasedItem(4, 103), 1);
    EXPECT_EQ(pers->HasMemForPurchasedItem(4, 104), 1);
    pers->SetMemForPurchasedItem(4, 200, 1.5f);
    EXPECT_EQ(Slot(4, 2).itemId, 200);
    EXPECT_EQ(Slot(4, 2).value, 1.5f);
    EXPECT_EQ(Used(4), 5);
}

// A second Set for the same type and id is ignored, so 3.0 stays and 9.0 is dropped. Each type has
// its own row, so removing id 7 from type 3 leaves type 2's copy in place.
TEST_F(OwnedItems, AnItemIsKeptOncePerTypeWithItsFirstValue) {
    pers->SetMemForPurchasedItem(2, 7, 3.0f);
    pers->SetMemForPurchasedItem(2, 7, 9.0f);
    pers->SetMemForPurchasedItem(3, 7, 4.0f);   // another type keeps its own
    EXPECT_EQ(Used(2), 1);
    EXPECT_EQ(Slot(2, 0).value, 3.0f);
    EXPECT_EQ(pers->RemMemForPurchasedItem(3, 7), 4.0f);
    EXPECT_EQ(pers->HasMemForPurchasedItem(2, 7), 1);
}

// A stored -5 is answered as 0 and 7.25 as itself. A second removal finds the slot already free
// and answers 0.
TEST_F(OwnedItems, GivingUpAnswersTheValueNeverBelowZero) {
    struct SCase { float stored; float answered; };
    const SCase cases[] = {{-5.0f, 0.0f}, {0.0f, 0.0f}, {7.25f, 7.25f}};
    int32_t id = 1;
    for (const SCase& c : cases) {
        pers->SetMemForPurchasedItem(26, id, c.stored);
        EXPECT_EQ(pers->RemMemForPurchasedItem(26, id), c.answered) << c.stored;
        EXPECT_EQ(pers->RemMemForPurchasedItem(26, id), 0.0f) << "given up twice";
        ++id;
    }
}

// A free slot is matched by id, and the id of a free slot is -1. Passing -1 as the item must
// therefore neither hand out the leftover 80, report a hit, nor store anything.
TEST_F(OwnedItems, AFreeSlotsOldValueIsNeverHandedOut) {
    pers->SetMemForPurchasedItem(9, 55, 80.0f);
    pers->RemMemForPurchasedItem(9, 55);
    ASSERT_EQ(Slot(9, 0).value, 80.0f);   // the value stays in the freed slot
    EXPECT_EQ(pers->RemMemForPurchasedItem(9, -1), 0.0f);
    EXPECT_EQ(pers->HasMemForPurchasedItem(9, -1), 0);
    pers->SetMemForPurchasedItem(9, -1, 3.0f);
    EXPECT_EQ(Used(9), 0);
}

// The type is filled to kOwnedItemSlots; the last slot, 49, holds 1049. One more purchase is
// dropped without touching any slot, and exactly one error entry is logged for it.
TEST_F(OwnedItems, AFullTypeKeepsItsItemsAndReportsTheOverflow) {
    for (int i = 0; i < kOwnedItemSlots; ++i) pers->SetMemForPurchasedItem(28, 1000 + i, 1.0f);
    ASSERT_EQ(Used(28), kOwnedItemSlots);
    ASSERT_TRUE(NewEntries(qelcore::LogLevel::Error).empty());
    pers->SetMemForPurchasedItem(28, 5000, 1.0f);
    EXPECT_EQ(pers->HasMemForPurchasedItem(28, 5000), 0);
    EXPECT_EQ(Slot(28, 49).itemId, 1049);
    EXPECT_EQ(NewEntries(qelcore::LogLevel::Error),
              std::vector<std::wstring>{L"Overflow of Data.OwnedItems in CPersonage::SetMemForPurchasedItem!"});
}

// Types 29 and above are outside the table, and uint32 -1 also reaches Has as the negative int32
// -1. Set and Rem each log one error per type and Has logs none, so three types give 3 x 2 = 6
// entries.
TEST_F(OwnedItems, TypesOutsideTheTableAreRefusedWithAnError) {
    const SPersonageData before = D();
    for (uint32_t type : {29u, 1000u, static_cast<uint32_t>(-1)}) {
        pers->SetMemForPurchasedItem(type, 5, 1.0f);
        EXPECT_EQ(pers->RemMemForPurchasedItem(type, 5), 0.0f);
        EXPECT_EQ(pers->HasMemForPurchasedItem(static_cast<int32_t>(type), 5), 0);
    }
    // Byte comparison of the whole record, padding included, shows that no out-of-range call wrote
    // anywhere.
    EXPECT_EQ(std::memcmp(&before, &D(), sizeof before), 0);
    const auto errors = NewEntries(qelcore::LogLevel::Error);
    ASSERT_EQ(errors.size(), 6u);
    EXPECT_EQ(errors[0], L"ItemType out of MaxNumOfMemOwnedItemTypes in CPersonage::SetMemForPurchasedItem!");
    EXPECT_EQ(errors[1], L"ItemType out of MaxNumOfMemOwnedItemTypes in CPersonage::RemMemForPurchasedItem!");
}

using Pending = PersonageTest;

// AddPending answers 1 when stored and 0 when all kPendingSlots are used. TakePending takes the
// lowest used slot, not the oldest pair. So 30, added after 10 was taken, lands in slot 0 and
// comes out before 11 to 14.
TEST_F(Pending, FiveSlotsTakenInSlotOrder) {
    EXPECT_EQ(pers->HasPending(), 0);
    for (int i = 0; i < kPendingSlots; ++i) EXPECT_EQ(pers->AddPending(10 + i, 99.8f + i), 1);
    EXPECT_EQ(pers->AddPending(20, 1.0f), 0);   // full
    EXPECT_EQ(pers->HasPending(), 1);

    CPersonage::SPending p = pers->TakePending();
    EXPECT_EQ(p.id, 10);
    EXPECT_EQ(p.value, 99.8f);
    // A pair added now lands in the freed first slot and is taken next.
    EXPECT_EQ(pers->AddPending(30, 2.0f), 1);
    EXPECT_EQ(pers->TakePending().id, 30);
    for (int i = 1; i < kPendingSlots; ++i) EXPECT_EQ(pers->TakePending().id, 10 + i);
    EXPECT_EQ(pers->HasPending(), 0);
    // Taking from an empty queue answers the free marker -1 with value 0.
    p = pers->TakePending();
    EXPECT_EQ(p.id, -1);
    EXPECT_EQ(p.value, 0.0f);
}

// -1 is refused because it is the free marker. The same id added twice takes two slots, and they
// come out in slot order.
TEST_F(Pending, DuplicatesQueueButTheFreeMarkerDoesNot) {
    EXPECT_EQ(pers->AddPending(-1, 5.0f), 0);
    EXPECT_EQ(pers->HasPending(), 0);
    EXPECT_EQ(pers->AddPending(7, 1.0f), 1);
    EXPECT_EQ(pers->AddPending(7, 2.0f), 1);
    EXPECT_EQ(pers->TakePending().value, 1.0f);
    EXPECT_EQ(pers->TakePending().value, 2.0f);
}

} // namespace walk_test
