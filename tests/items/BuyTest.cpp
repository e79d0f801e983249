// The purchase pattern of the article kinds: card checks, pay step, time and
// needs, card state, visit counter, flags, trophy and feed.
#include <cstring>

#include "Article.h"
#include "Carousel.h"
#include "ItemsFixture.h"
#include "Ticket.h"

namespace {

using items_test::ItemsTest;

// Each test starts from 100 money, 20 hours of day left and a card in the available state, and
// buys a 30-money article whose effects touch every part of the record, so each expected number
// below is one of these values moved by one effect.
class BuyTest : public ItemsTest {
protected:
    void SetUp() override {
        ItemsTest::SetUp();
        // The card and the article point at each other: the article reaches its card through
        // m_ticket and the card reaches the article through m_item, so both links are set before
        // any buy.
        card = std::make_unique<CTicket>(core.get(), nullptr);
        show.m_core = core.get();
        show.m_cost = 30;
        show.m_name = L"Clown show";
        show.m_nameWithArticle = L"a clown show";
        show.m_ticket = card.get();
        card->m_item = &show;
        Data().money = 100;
        Data().dayTimeLeft = 20.0f;
        Data().happiness = 50.0f;
        Data().satiety = 50.0f;
        Data().fatigue = 10.0f;
        effects.hours = -10.0f;
        effects.dayTime = -10.0f;
        effects.happiness = 12.0f;
        effects.satiety = -20.0f;
        effects.fatigue = -10.0f;
        effects.visitCounter = 2;
        effects.flags = {L"SubTaskWatchCircusProgram"};
        effects.trophy = 24;
        effects.trophyProgress = 40.0f;
        effects.messageType = 13;
        effects.location = L"the circus";
    }
    // The card was made with the fixture's core, so it is dropped before the base teardown runs.
    void TearDown() override {
        card.reset();
        ItemsTest::TearDown();
    }
    void ExpectNothingTaken(const SPersonageData& before) {
        // memcmp compares the two records byte for byte, so a change to any field of the character
        // fails this check, not only the fields the test names.
        EXPECT_EQ(std::memcmp(&before, &Data(), sizeof before), 0);
        EXPECT_EQ(card->m_state, kTicketAvailable);
        EXPECT_TRUE(trophies.empty());
        EXPECT_TRUE(feed.empty());
    }
    CArticle show;
    std::unique_ptr<CTicket> card;
    SPurchaseEffects effects;
};

// The expected values come from the setup: money 100 - 30 = 70, day 20 - 10 = 10, happiness 50 +
// 12 = 62, satiety 50 - 20 = 30, fatigue 10 - 10 = 0, and counter 2 goes from 0 to 1.
TEST_F(BuyTest, ABuyAppliesEveryEffectOnce) {
    ASSERT_EQ(show.Buy(effects), 1);
    EXPECT_EQ(Data().money, 70);
    EXPECT_FLOAT_EQ(Data().dayTimeLeft, 10.0f);
    EXPECT_FLOAT_EQ(Data().happiness, 62.0f);
    EXPECT_FLOAT_EQ(Data().satiety, 30.0f);
    EXPECT_FLOAT_EQ(Data().fatigue, 0.0f);
    EXPECT_EQ(card->m_state, kTicketOwned);
    EXPECT_EQ(Data().visitCounters[2], 1);
    EXPECT_TRUE(personage->HasFlagByName(L"SubTaskWatchCircusProgram"));
    EXPECT_EQ(trophies, (std::vector<std::pair<int, float>>{{24, 40.0f}}));
    ASSERT_EQ(feed.size(), 1u);
    EXPECT_EQ(feed[0].type, 13);
    EXPECT_EQ(feed[0].item, L"a clown show");
    EXPECT_EQ(feed[0].location, L"the circus");
    EXPECT_EQ(feed[0].source, &show);
    // A buy that goes through queues no message box.
    EXPECT_TRUE(Messages().empty());
}

TEST_F(BuyTest, CardRefusalsTakeNothing) {
    struct SCase { int state; std::vector<std::wstring> messages; };
    // An owned card refuses with a message, while an unqualified card refuses with no message; in
    // both cases the state stays as it was.
    for (const SCase& c : {SCase{kTicketOwned, {L"YouAlreadyAcquiredThisItem"}}, SCase{kTicketUnqualified, {}}}) {
        // Clearing the boxes on each pass keeps the first case's message out of the second case's
        // check.
        DeleteMessageBoxes();
        card->m_state = c.state;
        const SPersonageData before = Data();
        EXPECT_EQ(show.Buy(effects), 0);
        EXPECT_EQ(std::memcmp(&before, &Data(), sizeof before), 0);
        EXPECT_EQ(card->m_state, c.state);
        EXPECT_EQ(Messages(), c.messages);
        EXPECT_TRUE(feed.empty());
    }
}

TEST_F(BuyTest, TimeRefusalComesBeforeThePayment) {
    struct SCase { const char* what; float hours, dayTime, dayLeft; };
    // In the first case a 10-hour step with exactly 10 hours left is still refused. In the second
    // case the time effect of 12 is checked against 11 hours left even though the step itself
    // takes none. The third case has no time at all.
    const SCase cases[] = {
        {"the pay step's own hours", -10.0f, 0.0f, 10.0f},
        {"a time delta larger than the pay step's hours", 0.0f, -12.0f, 11.0f},
        {"no day left at all", 0.0f, 0.0f, 0.0f},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        DeleteMessageBoxes();
        Data().dayTimeLeft = c.dayLeft;
        effects.hours = c.hours;
        effects.dayTime = c.dayTime;
        const SPersonageData before = Data();
        EXPECT_EQ(show.Buy(effects), 0);
        ExpectNothingTaken(before);
        EXPECT_EQ(Messages(), std::vector<std::wstring>{L"DayTimeIsOver"});
        // Besides the message, a time refusal also starts this sound.
        EXPECT_TRUE(Playing(L"Konec_dnya"));
    }
}

TEST_F(BuyTest, MoneyRefusalTakesNothing) {
    // 29 is one short of the article's cost of 30.
    Data().money = 29;
    const SPersonageData before = Data();
    EXPECT_EQ(show.Buy(effects), 0);
    ExpectNothingTaken(before);
    EXPECT_EQ(Messages(), std::vector<std::wstring>{L"NotEnoughMoney"});
}

TEST_F(BuyTest, WithoutCardOrScreensTheRestStillHappens) {
    // With no card and no offer hooks set, the buy still pays and still counts the visit.
    show.m_ticket = nullptr;
    g_offerHooks = {};
    ASSERT_EQ(show.Buy(effects), 1);
    EXPECT_EQ(Data().money, 70);
    EXPECT_EQ(Data().visitCounters[2], 1);
    EXPECT_TRUE(feed.empty()) << "the feed message needs the card";
}

TEST_F(BuyTest, UnknownVisitCounterIsReportedNotWritten) {
    effects.visitCounter = 9;   // one past the record's nine counters
    const SPersonageData before = Data();
    ASSERT_EQ(show.Buy(effects), 1);
    // Only the counters and the field right after them are compared, so a write past the counter
    // array would show up here.
    EXPECT_EQ(std::memcmp(before.visitCounters, Data().visitCounters, sizeof before.visitCounters), 0);
    EXPECT_EQ(Data().livedDays, before.livedDays) << "the field after the counters is untouched";
    EXPECT_EQ(LogCount(qelcore::LogLevel::Error, L"Visit counter 9"), 1u);
}

} // namespace
