// SPDX-License-Identifier: GPL-3.0-or-later
// The feed's list: newest first, ten at most, icons owned or borrowed, layout.
#include "FeedFixture.h"
#include "qelgame/FontInfo.h"
#include "qelgame/GUILabel.h"
#include "qelgame/GUISlider.h"

namespace {

using feed_test::FeedTest;

// Each line is added with owns flag 1. The count stops at 10, and each line pushed out deletes its
// own icon.
TEST_F(FeedTest, TheEleventhMessagePushesOutTheOldest) {
    std::vector<feed_test::CCountedIcon*> icons;
    for (int i = 1; i <= 12; ++i) {
        icons.push_back(NewIcon());
        // i % 10 gives the icon names ico_01 to ico_09, then ico_00, ico_01 and ico_02, so m12
        // carries ico_02.
        feed.AddMessage(L"m" + std::to_wstring(i), icons.back(), 64, L"ico_0" + std::to_wstring(i % 10), 1);
        EXPECT_EQ(feed.Count(), std::min(i, 10));
    }
    EXPECT_EQ(Texts(), (std::vector<std::wstring>{L"m12", L"m11", L"m10", L"m9", L"m8", L"m7", L"m6", L"m5", L"m4",
                                                  L"m3"}));
    // The two that fell off took their owned icons with them; the rest are alive.
    EXPECT_EQ(deletedIcons, (std::set<const void*>{icons[0], icons[1]}));
    EXPECT_EQ(feed.Record(0).Icon(), icons[11]);
    EXPECT_EQ(feed.Record(0).IconName(), L"ico_02");
}

// One icon is lent to eleven lines with owns flag 0. Neither the line pushed out nor ClearRecords
// deletes it, and the unique_ptr still frees it.
TEST_F(FeedTest, BorrowedIconsAreNeverDeletedByTheFeed) {
    std::unique_ptr<feed_test::CCountedIcon> cardIcon(NewIcon());
    for (int i = 0; i < 11; ++i) feed.AddMessage(L"visit", cardIcon.get(), 64, L"ico_01", 0);
    feed.ClearRecords();
    EXPECT_EQ(feed.Count(), 0);
    EXPECT_TRUE(deletedIcons.empty());
    feed.AddMessage(L"after", nullptr, 64, L"", 0);   // the list stays usable
    EXPECT_EQ(Texts(), std::vector<std::wstring>{L"after"});
}

// The text and the icon name are each cut to 511 units. That is the length that fits a 512-unit
// saved field with its terminator.
TEST_F(FeedTest, TextsLongerThanTheSavedFieldAreCutTo511Units) {
    const std::wstring longText(700, L'x');
    const std::wstring longName(600, L'n');
    feed.AddMessage(longText, nullptr, 64, longName, 0);
    EXPECT_EQ(feed.Record(0).Text(), longText.substr(0, 511));
    EXPECT_EQ(feed.Record(0).IconName(), longName.substr(0, 511));
}

// Adding a line puts the scroll bar back at 0.
TEST_F(FeedTest, ANewMessageScrollsBackToTheTop) {
    qelgame::CGUISlider bar(core.get(), nullptr);
    bar.SetValue(0.75f);
    ASSERT_FLOAT_EQ(bar.GetValue(), 0.75f);
    feed.SetScrollBar(&bar);
    feed.AddMessage(L"new", nullptr, 64, L"", 0);
    EXPECT_FLOAT_EQ(bar.GetValue(), 0.0f);
}

// Line i sits at z = 73 - 92i, plus the bar's value times the overflow, at x = 360. Three lines
// take 276 units, which fits in 343, so a bar value of 1.0 moves nothing.
TEST_F(FeedTest, LayoutStacksLinesDownTheColumnAndScrollsOnlyWhatOverflows) {
    qelgame::CGUISlider bar(core.get(), nullptr);
    feed.SetScrollBar(&bar);
    // Three lines of 64 + 3 + 25 = 92 units: 276 fits in the 343 shown.
    for (int i = 0; i < 3; ++i) feed.AddMessage(L"", nullptr, 64, L"", 0);
    bar.SetValue(1.0f);
    feed.Update();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(feed.Record(i).m_position.x, 360.0f);
        EXPECT_FLOAT_EQ(feed.Record(i).m_position.z, 73.0f - 92.0f * static_cast<float>(i)) << i;
    }
    // Five lines: 460 units, 117 more than shown; the bar's value moves them by that much.
    for (int i = 0; i < 2; ++i) feed.AddMessage(L"", nullptr, 64, L"", 0);
    bar.SetValue(0.5f);
    feed.Update();
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(feed.Record(i).m_position.z, 0.5f * 117.0f + 73.0f - 92.0f * static_cast<float>(i)) << i;
}

// With no scroll bar set, Update does not move the lines.
TEST_F(FeedTest, WithoutAScrollBarTheLayoutLeavesLinesWhereTheyAre) {
    feed.AddMessage(L"a", nullptr, 64, L"", 0);
    feed.Record(0).m_position = {1.0f, 2.0f, 3.0f};
    feed.Update();
    EXPECT_FLOAT_EQ(feed.Record(0).m_position.z, 3.0f);
}

TEST_F(FeedTest, ALineIsAsHighAsItsIconAndItsTextTogether) {
    qelgame::CGUILabel label(core.get(), nullptr);
    ASSERT_TRUE(label.SetFont(qelgame::GetDefInitFont()));
    feed.SetLabel(&label);
    feed.AddMessage(L"one line", nullptr, 64, L"", 0);
    feed.AddMessage(L"first line\nsecond line\nthird line", nullptr, 40, L"", 0);
    // Subtracting the icon height plus 3 (64 + 3 and 40 + 3) leaves each line's text height as
    // measured by the label's font.
    const float oneLine = feed.Record(1).Height() - 67.0f;
    const float threeLines = feed.Record(0).Height() - 43.0f;
    EXPECT_GT(oneLine, 0.0f);
    EXPECT_GT(threeLines, 2.0f * oneLine);
}

} // namespace
