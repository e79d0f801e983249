// SPDX-License-Identifier: GPL-3.0-or-later
// The feed in the player's record and through a save file.
#include "FeedFixture.h"

namespace {

using feed_test::FeedTest;

// Reads a raw UTF-16 field of the saved record, at most 512 units, as a wide string.
std::wstring Slot(const char16_t* field) { return qelcore::ReadUtf16Field(field, 512); }

TEST_F(FeedTest, StoreWritesTheOldestLineFirstAndRestoreGivesTheSameFeed) {
    for (int i = 1; i <= 12; ++i)
        feed.AddMessage(L"line " + std::to_wstring(i), nullptr, 60 + i, L"ico_" + std::to_wstring(i), 0);
    feed.StoreToPersonage();
    const SFeedRecord* slots = personage->Data().feed;
    for (int s = 0; s < 10; ++s) {
        EXPECT_EQ(slots[s].used, 1);
        EXPECT_EQ(Slot(slots[s].text), L"line " + std::to_wstring(s + 3)) << "slot " << s;
        EXPECT_EQ(Slot(slots[s].iconName), L"ico_" + std::to_wstring(s + 3));
        EXPECT_EQ(slots[s].icon, 63 + s);
    }
    const std::vector<std::wstring> before = Texts();
    CMessList other;
    // A fresh list reads from the global character's record, so matching texts prove the lines
    // went through the record.
    other.RestoreFromPersonage();
    ASSERT_EQ(other.Count(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(other.Record(i).Text(), before[static_cast<size_t>(i)]);
        EXPECT_EQ(other.Record(i).IconName(), feed.Record(i).IconName());
        EXPECT_EQ(other.Record(i).IconHeight(), feed.Record(i).IconHeight());
        // Restored records own their icons, even though the originals were added with the borrow
        // flag 0.
        EXPECT_EQ(other.Record(i).OwnsIcon(), 1);
    }
}

// Restore loads each icon by its stored name. A name that fails to load leaves a null icon, and
// the line still keeps its text.
TEST_F(FeedTest, RestoredLinesLoadTheirIconsFromTheIconModels) {
    feed.AddMessage(L"known icon", nullptr, 64, L"ico_job_waiter", 0);
    feed.AddMessage(L"unknown icon", nullptr, 64, L"no_such_icon", 0);
    feed.StoreToPersonage();
    feed.RestoreFromPersonage();
    // The line added last comes back first.
    ASSERT_EQ(Texts(), (std::vector<std::wstring>{L"unknown icon", L"known icon"}));
    EXPECT_EQ(feed.Record(0).Icon(), nullptr) << "a model that does not load leaves the text alone";
    ASSERT_NE(feed.Record(1).Icon(), nullptr);
    EXPECT_TRUE(feed.Record(1).Icon()->IsLoaded());
    feed.Render();   // draws the loaded icon and skips the missing one
}

// Storing a one-line feed after a ten-line one clears slot 1, so restore cannot pick up old lines.
TEST_F(FeedTest, AShorterFeedLeavesNoStaleSlotsBehind) {
    for (int i = 0; i < 10; ++i) feed.AddMessage(L"old " + std::to_wstring(i), nullptr, 64, L"", 0);
    feed.StoreToPersonage();
    feed.ClearRecords();
    feed.AddMessage(L"fresh", nullptr, 64, L"", 0);
    feed.StoreToPersonage();
    EXPECT_EQ(personage->Data().feed[1].used, 0);
    feed.RestoreFromPersonage();
    EXPECT_EQ(Texts(), std::vector<std::wstring>{L"fresh"});
}

// Restore reads slots from 0 until the first unused one, so slot 3, which comes after the gap, is
// never read.
TEST_F(FeedTest, RestoreStopsAtTheFirstUnusedSlotAndReadsUnterminatedTextsSafely) {
    SFeedRecord* slots = personage->Data().feed;
    for (int s = 0; s < 3; ++s) {
        slots[s].used = 1;
        slots[s].icon = 64;
    }
    // Slot 0 is filled with no terminator.
    std::fill(std::begin(slots[0].text), std::end(slots[0].text), u'z');   // no terminator at all
    qelcore::WriteUtf16Field(L"second", slots[1].text, 512);
    slots[2].used = 0;
    qelcore::WriteUtf16Field(L"after the gap", slots[3].text, 512);
    slots[3].used = 1;
    feed.RestoreFromPersonage();
    // Slots are stored oldest first and the list is newest first, so slot 1's "second" becomes
    // record 0.
    ASSERT_EQ(feed.Count(), 2);
    EXPECT_EQ(feed.Record(0).Text(), L"second");
    // A 512-unit field with no terminator gives 511 units.
    EXPECT_EQ(feed.Record(1).Text(), std::wstring(511, L'z'));
}

// With no global character, neither call changes the list or the fixture character's record.
TEST_F(FeedTest, WithoutACharacterStoreAndRestoreDoNothing) {
    feed.AddMessage(L"kept", nullptr, 64, L"", 0);
    g_pPersonage = nullptr;
    feed.StoreToPersonage();
    feed.RestoreFromPersonage();
    EXPECT_EQ(Texts(), std::vector<std::wstring>{L"kept"});
    EXPECT_EQ(personage->Data().feed[0].used, 0);
}

TEST_F(FeedTest, TheFeedSurvivesASaveFileRoundTrip) {
    for (int i = 0; i < 10; ++i)
        feed.AddMessage(L"Ann bought thing " + std::to_wstring(i) + L" \u00e9\u4e2d", nullptr, 64, L"ico_01", 0);
    feed.StoreToPersonage();
    const std::wstring path = Wide(dir / "VelmoSaves" / "Ann.vlm");
    ASSERT_EQ(personage->SaveToFile(path), 1);
    CPersonage loaded(nullptr, nullptr);
    ASSERT_EQ(loaded.LoadFromFile(path, -1), 1);
    // The loaded character is made the global only for the restore. The fixture's character is
    // then put back in its place.
    g_pPersonage = &loaded;
    CMessList restored;
    restored.RestoreFromPersonage();
    g_pPersonage = personage.get();
    ASSERT_EQ(restored.Count(), 10);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(restored.Record(i).Text(), feed.Record(i).Text());
}

} // namespace
