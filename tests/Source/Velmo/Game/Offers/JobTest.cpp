// SPDX-License-Identifier: GPL-3.0-or-later
// Jobs: the flags a wage earns and taking a job from its card.
#include <cstring>

#include "Carousel.h"
#include "ItemsFixture.h"
#include "Job.h"
#include "Ticket.h"

namespace {

using items_test::ItemsTest;

TEST(JobFlags, EveryWageThresholdReachedEarnsItsFlag) {
    struct SCase { int wage; std::vector<const wchar_t*> flags; };
    const SCase cases[] = {
        {11, {}},
        {12, {L"SubTaskJobWith12BucksWage"}},
        {16, {L"SubTaskJobWith16BucksWage", L"SubTaskJobWith14BucksWage", L"SubTaskJobWith12BucksWage"}},
        {122, {L"SubTaskJobWith122BucksWage", L"WageAbove100", L"SubTaskJobWith46BucksWage",
               L"SubTaskJobWith33BucksWage", L"SubTaskJobWith17BucksWage", L"SubTaskJobWith16BucksWage",
               L"SubTaskJobWith14BucksWage", L"SubTaskJobWith12BucksWage"}},
        {199, {L"SubTaskJobWith122BucksWage", L"WageAbove100", L"SubTaskJobWith46BucksWage",
               L"SubTaskJobWith33BucksWage", L"SubTaskJobWith17BucksWage", L"SubTaskJobWith16BucksWage",
               L"SubTaskJobWith14BucksWage", L"SubTaskJobWith12BucksWage"}},
        {200, {L"WageAbove200", L"SubTaskJobWith122BucksWage", L"WageAbove100", L"SubTaskJobWith46BucksWage",
               L"SubTaskJobWith33BucksWage", L"SubTaskJobWith17BucksWage", L"SubTaskJobWith16BucksWage",
               L"SubTaskJobWith14BucksWage", L"SubTaskJobWith12BucksWage"}},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(CJob::WageFlags(c.wage), std::vector<std::wstring>(c.flags.begin(), c.flags.end())) << c.wage;
}

TEST(JobFlags, SomeJobsEarnAFlagOfTheirOwn) {
    struct SCase { int itemId; const wchar_t* own; };
    for (auto [id, own] : {SCase{40, L"SubTaskGetTestPilotJob"}, SCase{2, L"SubTaskStayProfyActorLeadRole"},
                           SCase{1, nullptr}, SCase{3, nullptr}}) {
        CJob job;
        job.m_itemId = id;
        std::vector<std::wstring> want{L"SubTaskGetJob"};
        if (own) want.push_back(own);
        EXPECT_EQ(job.JobFlags(), want) << id;
    }
}

class JobUseTest : public ItemsTest {
protected:
    void SetUp() override {
        ItemsTest::SetUp();
        carousel = std::make_unique<CCarousel>(core.get(), nullptr);
        Data().placeOpen[20] = 1;   // the office is open
        Data().tutorialStep = 20;
    }
    void TearDown() override {
        carousel.reset();   // deletes the cards
        jobs.clear();
        ItemsTest::TearDown();
    }
    // A job on a card of the carousel.
    CJob& AddJob(int itemId, int wage, int placeType = 20) {
        auto job = std::make_unique<CJob>();
        job->m_core = core.get();
        job->m_itemId = itemId;
        job->m_wage = wage;
        job->m_placeType = placeType;
        job->m_placeName = L"ofis";
        job->m_name = L"Job " + std::to_wstring(itemId);
        auto* card = new CTicket(core.get(), carousel.get());
        card->m_subject = job.get();
        job->m_ticket = card;
        carousel->m_offerTickets.push_back(card);
        jobs.push_back(std::move(job));
        return *jobs.back();
    }
    std::unique_ptr<CCarousel> carousel;
    std::vector<std::unique_ptr<CJob>> jobs;
};

TEST_F(JobUseTest, TakingAJobWritesTheJobRecord) {
    CJob& job = AddJob(7, 46);
    job.m_lossOfTime = 1.5f;
    job.m_satisfiedReq = L"SubTaskGetJob";
    ASSERT_EQ(job.Use(), 1);
    const SPersonageData& d = Data();
    EXPECT_EQ(d.currentJob, 7);
    EXPECT_EQ(d.jobWage, 46);
    EXPECT_FLOAT_EQ(d.jobLossOfTime, 1.5f);
    EXPECT_FLOAT_EQ(d.jobHappiness, 3.0f);
    EXPECT_EQ(d.jobRequirement, CVelmo::GetRequirementId(L"SubTaskGetJob"));
    EXPECT_EQ(d.jobSlots[0], 20);
    EXPECT_EQ(std::u16string(d.jobName), u"Job 7");
    EXPECT_EQ(d.daySwitches[0], 1);
    EXPECT_EQ(job.m_ticket->m_state, kTicketOwned);
    EXPECT_EQ(job.m_ticket->m_worked, 1);
    EXPECT_EQ(Messages(), std::vector<std::wstring>{L"YouGotNewJob"});
    EXPECT_TRUE(Playing(L"Kartochka"));
    for (const std::wstring& flag : job.JobFlags()) EXPECT_TRUE(personage->HasFlagByName(flag));
    EXPECT_FALSE(personage->HasFlagByName(L"WageAbove100"));
    ASSERT_EQ(feed.size(), 1u);
    EXPECT_EQ(feed[0].type, 0);
    EXPECT_EQ(feed[0].item, L"Job 7");
    EXPECT_EQ(feed[0].location, core->GetTextManager()->GetText(L"k_places", L"ofis"));
    EXPECT_EQ(feed[0].source, &job);
}

// Every job a card offers, the producer's too, asks only for names the requirement table knows.
TEST_F(JobUseTest, TakingAnyJobFilesNoUnknownRequirement) {
    for (int id : {1, 2, 40}) {
        SCOPED_TRACE(id);
        Data().currentJob = -1;
        ASSERT_EQ(AddJob(id, 200).Use(), 1);
        for (const std::wstring& flag : jobs.back()->JobFlags()) EXPECT_NE(CVelmo::GetRequirementId(flag), 0) << flag;
    }
    EXPECT_EQ(LogCount(qelcore::LogLevel::Warning, L"Unknown requirement name"), 0u);
}

TEST_F(JobUseTest, DepressiveJobsCostMoreHappinessPerShift) {
    CJob& job = AddJob(3, 20);
    job.m_depressive = 1;
    ASSERT_EQ(job.Use(), 1);
    EXPECT_FLOAT_EQ(Data().jobHappiness, 7.0f);
}

TEST_F(JobUseTest, RefusalsChangeNothing) {
    struct SCase { const char* what; int state; int placeType; int open; const wchar_t* message; };
    const SCase cases[] = {
        {"unqualified card", kTicketUnqualified, 20, 1, L"YouAreUnqualified"},
        {"the job already held", kTicketOwned, 20, 1, L"YouAreHaveThisJob"},
        {"closed place", kTicketAvailable, 20, 0, L"LocationClosed"},
        {"unknown place", kTicketAvailable, -1, 1, nullptr},
        {"place type out of range", kTicketAvailable, 31, 1, nullptr},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        DeleteMessageBoxes();
        personage->ResetData();
        Data().tutorialStep = 20;
        Data().placeOpen[20] = c.open;
        const SPersonageData before = Data();
        CJob& job = AddJob(5, 150, c.placeType);
        job.m_ticket->m_state = c.state;
        EXPECT_EQ(job.Use(), 0);
        EXPECT_EQ(std::memcmp(&before, &Data(), sizeof before), 0);
        EXPECT_EQ(job.m_ticket->m_state, c.state);
        if (c.message) EXPECT_EQ(Messages(), std::vector<std::wstring>{c.message});
        else EXPECT_TRUE(Messages().empty());
        EXPECT_TRUE(feed.empty());
    }
}

TEST_F(JobUseTest, NoCardOrNoPlayerRefuses) {
    CJob loose;
    loose.m_placeType = 20;
    EXPECT_EQ(loose.Use(), 0);
    CJob& job = AddJob(1, 10);
    g_pPersonage = nullptr;
    EXPECT_EQ(job.Use(), 0);
    EXPECT_EQ(job.m_ticket->m_state, kTicketAvailable);
}

TEST_F(JobUseTest, OldJobCardReturnsAndKeepsItsMarkOnlyWithExperience) {
    CJob& worked = AddJob(2, 30);
    CJob& tried = AddJob(3, 30);
    CJob& next = AddJob(4, 30);
    ASSERT_EQ(worked.Use(), 1);
    Data().jobExperience[2] = 12.0f;
    tried.m_ticket->m_state = kTicketOwned;   // a second card still marked as held
    tried.m_ticket->m_worked = 1;
    ASSERT_EQ(next.Use(), 1);
    EXPECT_EQ(worked.m_ticket->m_state, kTicketAvailable);
    EXPECT_EQ(worked.m_ticket->m_worked, 1);
    EXPECT_EQ(tried.m_ticket->m_state, kTicketAvailable);
    EXPECT_EQ(tried.m_ticket->m_worked, 0);
    EXPECT_EQ(next.m_ticket->m_state, kTicketOwned);
    EXPECT_EQ(Data().currentJob, 4);
}

TEST_F(JobUseTest, OutOfRangeJobIdsReadNoExperience) {
    CJob& odd = AddJob(250, 30);
    CJob& next = AddJob(4, 30);
    ASSERT_EQ(odd.Use(), 1);
    ASSERT_EQ(next.Use(), 1);
    EXPECT_EQ(odd.m_ticket->m_state, kTicketAvailable);
    EXPECT_EQ(odd.m_ticket->m_worked, 0);
}

TEST_F(JobUseTest, TutorialStepOpensPlacesAndMovesTheHighlight) {
    Data().tutorialStep = 11;
    Data().placeHighlight[4] = 1;
    CJob& job = AddJob(8, 14, 9);   // a job at a place that only the tutorial opens
    ASSERT_EQ(job.Use(), 1);
    for (int type : {17, 19, 9}) EXPECT_EQ(Data().placeOpen[type], 1) << type;
    EXPECT_EQ(Data().placeHighlight[4], 0);
    EXPECT_EQ(Data().placeHighlight[9], 1);
}

TEST_F(JobUseTest, LongJobTitleKeepsItsTerminator) {
    CJob& job = AddJob(6, 14);
    job.m_name = std::wstring(600, L'w');
    ASSERT_EQ(job.Use(), 1);
    const std::u16string title(Data().jobName, CJob::kJobTitleUnits);
    EXPECT_EQ(title.find(u'\0'), CJob::kJobTitleUnits - 1);
    EXPECT_EQ(title.substr(0, 3), u"www");
}

} // namespace
