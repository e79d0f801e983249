// SPDX-License-Identifier: GPL-3.0-or-later
// The trophy bookkeeping: stores, the meta trophies 13 and 14, the award
// queue, and the reports that must not reach the record.
#include <cstring>
#include <limits>

#include "TrophyFixture.h"
#include "qelcore/Xml.h"

namespace trophy_test {
namespace {

// The first report moves trophy 3 to 100, queues it and recounts the meta trophies. The second
// report carries an unchanged value, so it must stop before any recount; the hand-set 42 on trophy
// 13 shows whether a recount happened.
TEST_F(TrophyTest, TheSameValueAgainChangesAndQueuesNothing) {
    Win().SetTrophyProgress(3, 100.0f);
    EXPECT_EQ(TakeAllPending(), std::vector<int>{3});
    // With one trophy won, 13 reads 10 and 14 reads 5: one win is a tenth of 13's ten and a
    // twentieth of 14's twenty.
    EXPECT_FLOAT_EQ(Trophy(13), 10.0f);
    EXPECT_FLOAT_EQ(Trophy(14), 5.0f);

    Data().trophies[13] = 42.0f;   // a recount would put it back to 10
    Win().SetTrophyProgress(3, 100.0f);
    EXPECT_FALSE(personage->HasPending());
    EXPECT_FLOAT_EQ(Trophy(13), 42.0f);
}

// One meta case: the record is seeded, then trophy id is reported at percent. want13 and want14
// are the meta values expected afterwards.
struct SMetaCase {
    const char* name;
    std::vector<int> wonBefore;   // trophies at 100 in the record before the report
    float trophy14Before;
    int id;
    float percent;
    float want13, want14;
};

// Both ends are included, so Range(0, 9) gives the ten ids 0 to 9.
std::vector<int> Range(int from, int to) {
    std::vector<int> ids;
    for (int i = from; i <= to; ++i) ids.push_back(i);
    return ids;
}

// a is taken by value, so the appended copy can be returned. Nested calls build lists that skip 13
// and 14 and then add 13 back as a won trophy.
std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class MetaTrophies : public TrophyTest, public ::testing::WithParamInterface<SMetaCase> {};

TEST_P(MetaTrophies, FollowTheCountOfWonTrophies) {
    const SMetaCase& c = GetParam();
    // The record is written directly, bypassing the bookkeeping, so only the single report below
    // can recount 13 and 14.
    for (int id : c.wonBefore) Data().trophies[id] = 100.0f;
    Data().trophies[14] = c.trophy14Before;
    Win().SetTrophyProgress(c.id, c.percent);
    EXPECT_FLOAT_EQ(Trophy(c.id), c.percent) << "progress is stored, lower values too";
    EXPECT_FLOAT_EQ(Trophy(13), c.want13);
    EXPECT_FLOAT_EQ(Trophy(14), c.want14);
}

// Traces of the won counts. Lowered: ten won, trophy 0 drops to 50, leaving 9, so 90 and 45.
// Twentieth: 0..12, 15..19 and 13 make 19 won, and id 20 makes 20, so 14 reaches 100. PastTwenty:
// 21 won plus id 22 leaves 13 at 100 and 14 at its seeded 77.
INSTANTIATE_TEST_SUITE_P(
    Counts, MetaTrophies,
    ::testing::Values(
        // The count falls from 10 to 9.
        SMetaCase{"Lowered", Range(0, 9), 50.0f, 0, 50.0f, 90.0f, 45.0f},
        // A tenth at 99.0: 13 becomes 100 and, counting too, lifts 14 to 11 / 20.
        SMetaCase{"Tenth", Range(0, 8), 45.0f, 9, 99.0f, 100.0f, 55.0f},
        SMetaCase{"Twentieth", Join(Join(Range(0, 12), Range(15, 19)), {13}), 95.0f, 20, 100.0f, 100.0f, 100.0f},
        // Past twenty neither changes (14 keeps even an odd value).
        SMetaCase{"PastTwenty", Join(Join(Range(0, 12), Range(15, 21)), {13}), 77.0f, 22, 100.0f, 100.0f, 77.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// 99.9 is high enough to queue but 99.7 is not. The card's m_have is only set by the card's own
// Update, and for 99.7 it stays 0.
TEST_F(TrophyTest, AlmostFullQueuesButTheCardCountsAsWonOnlyPastTheMark) {
    Win().SetTrophyProgress(5, 99.9f);
    EXPECT_EQ(TakeAllPending(), std::vector<int>{5});
    CBootyCard* card = Win().Card(5);
    EXPECT_EQ(card->m_have, 0) << "below 100 the refresh leaves it missing";
    card->Update(0.0f);
    EXPECT_EQ(card->m_have, 1) << "the bar stands at 99.9";

    Win().SetTrophyProgress(6, 99.7f);
    EXPECT_FALSE(personage->HasPending());
    Win().Card(6)->Update(10.0f);
    EXPECT_EQ(Win().Card(6)->m_have, 0);
}

// The queue holds the first five awards only. The sixth report is still written to the record.
TEST_F(TrophyTest, ASixthAwardIsNotQueuedButItsProgressIsKept) {
    for (int id : {0, 1, 2, 3, 4, 5}) Win().SetTrophyProgress(id, 100.0f);
    EXPECT_FLOAT_EQ(Trophy(5), 100.0f);
    EXPECT_EQ(TakeAllPending(), (std::vector<int>{0, 1, 2, 3, 4}));
}

// A NaN percent for a valid id is dropped without a log entry. Ids 100, -1 and 1000000 are each
// rejected with exactly one error entry.
TEST_F(TrophyTest, BadReportsStoreAndQueueNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct SCase { int id; float percent; bool logged; };
    for (const SCase& c : {SCase{3, nan, false}, SCase{100, 100.0f, true}, SCase{-1, 100.0f, true},
                           SCase{1000000, 100.0f, true}}) {
        SCOPED_TRACE(c.id);
        const SPersonageData before = Data();
        // Error entries are counted before each report, so every case checks only the entries it
        // adds.
        const size_t errors = NewEntries(qelcore::LogLevel::Error).size();
        Win().SetTrophyProgress(c.id, c.percent);
        // The whole record is compared byte for byte against the copy taken before the report.
        EXPECT_EQ(std::memcmp(&before, &Data(), sizeof before), 0) << "the record is untouched";
        EXPECT_EQ(NewEntries(qelcore::LogLevel::Error).size(), errors + (c.logged ? 1 : 0));
    }
}

TEST_F(TrophyTest, WithoutAPlayerAReportIsIgnored) {
    g_pPersonage = nullptr;
    Win().SetTrophyProgress(3, 100.0f);
    Win().ShowPendingTrophy();
    EXPECT_FALSE(Popup().GetVisible());
    // The global is restored so the rest of the test reads the fixture's character. Trophy 3 still
    // at 0 shows the report was dropped rather than stored.
    g_pPersonage = personage.get();
    EXPECT_FLOAT_EQ(Trophy(3), 0.0f);
}

// The assert guarantees id 50 has no card. ShowPendingTrophy must still take it off the queue, and
// must not show a popup.
TEST_F(TrophyTest, APendingIdBeyondTheCatalogueIsConsumedWithoutAPopup) {
    ASSERT_LT(Win().Cards().size(), 50u);
    personage->AddPending(50, 100.0f);
    Win().ShowPendingTrophy();
    EXPECT_FALSE(personage->HasPending());
    EXPECT_FALSE(Popup().GetVisible());
}

// The label shows size times percent, rounded half up. For example 7 at 50% is 3.5, shown as 4,
// and 2.5 at 100% shows as 3 of 3, so the size is rounded as well.
TEST_F(TrophyTest, TheProgressLabelCountsOutOfTheDigitSizeWithHalvesUp) {
    struct SCase { const char* size; float percent; const wchar_t* want; };
    for (const SCase& c : {SCase{"7", 50.0f, L"4 of 7"}, SCase{"28", 100.0f / 28.0f, L"1 of 28"},
                           SCase{"5", 20.0f, L"1 of 5"}, SCase{"10", 0.0f, L"0 of 10"},
                           SCase{"2.5", 100.0f, L"3 of 3"}}) {
        qelxml::CXmlDocument doc;
        // A minimal card description with only the progress-bar attributes; the card is built with
        // no parent.
        ASSERT_TRUE(doc.Parse(std::string("<Trophy HaveProgressBar=\"1\" SizeOfDigitProgress=\"") + c.size + "\"/>"));
        CBootyCard card(core.get(), doc.Root(), nullptr);
        EXPECT_EQ(card.ProgressText(c.percent), c.want) << c.size;
    }
}

} // namespace
} // namespace trophy_test
