// SPDX-License-Identifier: GPL-3.0-or-later
// What the offers post to the feed once it is connected to them.
#include <filesystem>
#include <optional>

#include "Carousel.h"
#include "FeedFixture.h"
#include "Item.h"
#include "Job.h"
#include "MessageBoxQueue.h"
#include "OfferScreens.h"
#include "ShellHookScopes.h"
#include "Ticket.h"

namespace {

using feed_test::FeedTest;

// Fixture for the offers' feed posts: a job of wage 17 at place type 20 named "ofis", whose card
// sits in the carousel's offer list, with the job and the card pointing at each other over a save
// loaded from the playthrough data.
class FeedOffersTest : public FeedTest {
protected:
    void SetUp() override {
        FeedTest::SetUp();
        CMessageBox::SetCore(core.get());
        screens.emplace();
        // The placeholders are filled per post: UserName from the player, ItemName from the item
        // name given, LocationName from the job's place key. So "ofis" becomes "the office" and
        // the line reads "Ann got the waiter's job at the office."
        LoadTemplates(R"(<Text Key="messType_gotJob">UserName got ItemName at LocationName.</Text>
<Text Key="messType_visitedCircusProgram">UserName saw ItemName.</Text>)");
        // Gives the job's place key its text in section k_places; without it LocationName has
        // nothing to become.
        ASSERT_EQ(core->GetTextManager()->Load(Write(
                      "places.xml", R"(<Texts><Section Name="k_places"><Text Key="ofis">the office</Text></Section></Texts>)")),
                  1);
        carousel = std::make_unique<CCarousel>(core.get(), nullptr);
        // The scripted player at the start of a level with the office open, loaded as Play loads her.
        const std::filesystem::path save = std::filesystem::path(RW_SOURCE_DIR) / "tests/data/playthrough/level18.vlm";
        ASSERT_EQ(personage->LoadFromFile(save.wstring(), 0), 1);
        // The save must have place 20, the job's place type, open.
        ASSERT_EQ(personage->Data().placeOpen[20], 1);
        job.m_core = core.get();
        job.m_itemId = 4;
        job.m_wage = 17;
        job.m_placeType = 20;
        job.m_placeName = L"ofis";
        job.m_name = L"the waiter's job";
        job.m_icoName = L"ico_job_waiter";
        card = new CTicket(core.get(), carousel.get());
        card->m_subject = &job;
        job.m_ticket = card;
        carousel->m_offerTickets.push_back(card);
    }
    // The message boxes are deleted before their core is cleared, the reverse of SetUp's order.
    void TearDown() override {
        screens.reset();
        carousel.reset();
        DeleteMessageBoxes();
        CMessageBox::ClearCore();
        FeedTest::TearDown();
    }
    // A line about the job, as an offer reports it.
    void Post(const std::wstring& itemName) { IOfferReports::Current().PostFeed(13, itemName, L"", job, {}, {}); }
    std::optional<rwtest::COfferScreensScope> screens;
    std::unique_ptr<CCarousel> carousel;
    CJob job;
    CTicket* card = nullptr;
};

// The icon the card loads is copied into the line, so the line still has a loaded icon after the
// carousel and its cards are gone.
TEST_F(FeedOffersTest, TakingAJobPostsALineWithThePlayerTheJobAndThePlace) {
    ASSERT_TRUE(card->LoadIcon(L"Vm_ico_01.QELM", L"ico_job_waiter"));
    feed.ConnectOffers();
    ASSERT_EQ(job.Use(), 1);
    ASSERT_EQ(feed.Count(), 1);
    EXPECT_EQ(feed.Record(0).Text(), L"Ann got the waiter's job at the office.");
    EXPECT_EQ(feed.Record(0).IconName(), L"ico_job_waiter");
    EXPECT_EQ(feed.Record(0).IconHeight(), 64);
    ASSERT_NE(feed.Record(0).Icon(), nullptr);
    EXPECT_NE(feed.Record(0).Icon(), card->m_icon) << "the line keeps an icon of its own";
    EXPECT_TRUE(feed.Record(0).Icon()->IsLoaded());
    // The place's cards go (a new user, a released place); the feed still draws.
    carousel.reset();
    job.m_ticket = nullptr;
    feed.Render();
    EXPECT_TRUE(feed.Record(0).Icon()->IsLoaded());
}

// Only the first post lands: one lacks the job's card, one lacks g_pPersonage, and the last comes
// after Clear has disconnected the feed.
TEST_F(FeedOffersTest, PostsNeedACardAndACharacterAndStopWhenTheFeedGoes) {
    feed.ConnectOffers();
    ASSERT_EQ(CMessList::OffersFeed(), &feed);
    Post(L"the clowns");
    EXPECT_EQ(Texts(), std::vector<std::wstring>{L"Ann saw the clowns."});
    EXPECT_EQ(feed.Record(0).Icon(), nullptr) << "a card without an icon gives a line without one";
    job.m_ticket = nullptr;
    Post(L"no card");
    job.m_ticket = card;
    g_pPersonage = nullptr;
    Post(L"no character");
    g_pPersonage = personage.get();
    EXPECT_EQ(feed.Count(), 1);
    feed.Clear();
    EXPECT_EQ(CMessList::OffersFeed(), nullptr);
    Post(L"after the clear");
    EXPECT_EQ(feed.Count(), 0) << "a cleared feed takes no more posts";
}

// Offers post only to the feed that connected last; an earlier feed's DisconnectOffers leaves that
// connection in place.
TEST_F(FeedOffersTest, ASecondFeedTakesOverThePosts) {
    CMessList second;
    feed.ConnectOffers();
    second.ConnectOffers();
    feed.DisconnectOffers();   // no longer the connected one: leaves the connection alone
    ASSERT_EQ(CMessList::OffersFeed(), &second);
    Post(L"the acrobats");
    EXPECT_EQ(feed.Count(), 0);
    EXPECT_EQ(second.Count(), 1);
    second.Clear();
    EXPECT_EQ(CMessList::OffersFeed(), nullptr);
}

} // namespace

namespace {

// PostOffer gives no skill or gain, so StatsName and AddStatsValue stay as written; Texts lists
// the later post first.
TEST_F(FeedOffersTest, ACompletedCourseNamesTheSkillAndItsGain) {
    LoadTemplates(R"(<Text Key="messType_graduated">UserName: ItemName, StatsName +AddStatsValue</Text>)");
    feed.ConnectOffers();
    IOfferReports::Current().PostFeed(3, L"Economics", L"", job, L"Intelligence", L"25");
    feed.PostOffer(3, L"Arts", L"", job);
    EXPECT_EQ(Texts(), (std::vector<std::wstring>{L"Ann: Arts, StatsName +AddStatsValue",
                                                  L"Ann: Economics, Intelligence +25"}));
}

} // namespace
