// SPDX-License-Identifier: GPL-3.0-or-later
// Jobs: the flags a wage earns and taking a job from its card.
#include <cstring>
#include <filesystem>

#include "Carousel.h"
#include "ItemsFixture.h"
#include "Job.h"
#include "Ticket.h"
#include "TutorialPlay.h"

namespace {

using items_test::ItemsTest;

// Tests CJob in two ways: the flag lists that a wage and a job id earn, and taking a job through
// Use from a card on a carousel. JobUseTest loads a kept save in which the office, place type 20,
// is open. AddJob pairs a CJob owned by the jobs vector with a CTicket owned by the carousel, the
// two pointing at each other. After Use, the tests check the character record, the card's state
// and worked mark, the message box, the sound and the feed post. Refusals are checked by comparing
// the record byte for byte with a copy taken beforehand.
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
    // WageFlags lists every threshold at or below the wage, highest first. A wage of 16 also gives
    // the 14 and 12 flags, 199 gives the same list as 122, and 200 adds WageAbove200 at the front.
    for (const SCase& c : cases)
        EXPECT_EQ(CJob::WageFlags(c.wage), std::vector<std::wstring>(c.flags.begin(), c.flags.end())) << c.wage;
}

TEST(JobFlags, SomeJobsEarnAFlagOfTheirOwn) {
    struct SCase { int itemId; const wchar_t* own; };
    // Every job gets SubTaskGetJob first; ids 40 and 2 add one flag of their own after it, and ids
    // 1 and 3 add none.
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
        LoadKeptSave(kOfficeOpen);
    }
    // The carousel goes before the jobs, because its cards hold pointers to them through
    // m_subject.
    void TearDown() override {
        carousel.reset();   // deletes the cards
        jobs.clear();
        ItemsTest::TearDown();
    }
    // The scripted player's save at the start of a level (the tutorial done), loaded as the main
    // menu's Play loads it.
    void LoadKeptSave(const char* name) {
        // The path is built from RW_SOURCE_DIR, so the saves are read from the source tree
        // whatever the working directory is.
        const std::filesystem::path save = std::filesystem::path(RW_SOURCE_DIR) / "tests/data/playthrough" / name;
        ASSERT_EQ(personage->LoadFromFile(save.wstring(), 0), 1) << name;
        ASSERT_EQ(Data().tutorialStep, 20);
    }
    static constexpr const char* kOfficeOpen = "level18.vlm";
    static constexpr const char* kOfficeShut = "level17.vlm";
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
    // Level 2 has the showroom, place 19, open. A wage of 46 stays below the WageAbove100
    // threshold, which is why that flag is still unset at the end.
    LoadKeptSave("level02.vlm");   // her first jobs paid less than a hundred
    constexpr int kShowroom = 19;
    ASSERT_EQ(Data().placeOpen[kShowroom], 1);
    ASSERT_FALSE(personage->HasFlagByName(L"WageAbove100"));
    CJob& job = AddJob(7, 46, kShowroom);
    job.m_placeName = L"mag_tachki";
    job.m_lossOfTime = 1.5f;
    job.m_satisfiedReq = L"SubTaskGetJob";
    ASSERT_EQ(job.Use(), 1);
    const SPersonageData& d = Data();
    EXPECT_EQ(d.currentJob, 7);
    EXPECT_EQ(d.jobWage, 46);
    EXPECT_FLOAT_EQ(d.jobLossOfTime, 1.5f);
    // A job that is not depressive records 3 happiness lost per shift; the depressive test below
    // expects 7.
    EXPECT_FLOAT_EQ(d.jobHappiness, 3.0f);
    EXPECT_EQ(d.jobRequirement, CVelmo::GetRequirementId(L"SubTaskGetJob"));
    // The first job slot records the job's place type.
    EXPECT_EQ(d.jobSlots[0], kShowroom);
    EXPECT_EQ(std::u16string(d.jobName), u"Job 7");
    EXPECT_EQ(d.daySwitches[0], 1);
    EXPECT_EQ(job.m_ticket->m_state, kTicketOwned);
    EXPECT_EQ(job.m_ticket->m_worked, 1);
    EXPECT_EQ(Messages(), std::vector<std::wstring>{L"YouGotNewJob"});
    EXPECT_TRUE(Playing(L"Kartochka"));
    // Each flag that JobFlags returns for this job must now be set on the character.
    for (const std::wstring& flag : job.JobFlags()) EXPECT_TRUE(personage->HasFlagByName(flag));
    EXPECT_FALSE(personage->HasFlagByName(L"WageAbove100"));
    ASSERT_EQ(feed.size(), 1u);
    EXPECT_EQ(feed[0].type, 0);
    EXPECT_EQ(feed[0].item, L"Job 7");
    EXPECT_EQ(feed[0].location, core->GetTextManager()->GetText(L"k_places", L"mag_tachki"));
    EXPECT_EQ(feed[0].source, &job);
}

// Every job a card offers, the producer's too, asks only for names the requirement table knows.
TEST_F(JobUseTest, TakingAnyJobFilesNoUnknownRequirement) {
    // A wage of 200 earns every wage flag, and ids 2 and 40 add their own flag, so this covers the
    // longest flag lists. Each flag must map to a non-zero requirement id, and no unknown-name
    // warning may be logged.
    for (int id : {1, 2, 40}) {
        SCOPED_TRACE(id);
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

// Each case reloads a save, takes a byte copy of the record, and expects Use to return 0 with the
// record, the card state and the feed unchanged. Place types -1 and 31 are refused without any
// message box.
TEST_F(JobUseTest, RefusalsChangeNothing) {
    struct SCase { const char* what; int state; int placeType; const char* save; const wchar_t* message; };
    const SCase cases[] = {
        {"unqualified card", kTicketUnqualified, 20, kOfficeOpen, L"YouAreUnqualified"},
        {"the job already held", kTicketOwned, 20, kOfficeOpen, L"YouAreHaveThisJob"},
        {"closed place", kTicketAvailable, 20, kOfficeShut, L"LocationClosed"},
        {"unknown place", kTicketAvailable, -1, kOfficeOpen, nullptr},
        {"place type out of range", kTicketAvailable, 31, kOfficeOpen, nullptr},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Boxes from the previous case are removed, so Messages shows only this case's box.
        DeleteMessageBoxes();
        LoadKeptSave(c.save);
        // The closed-place case relies on the office being open in the level 18 save and shut in
        // the level 17 one.
        ASSERT_EQ(Data().placeOpen[20], c.save == kOfficeOpen ? 1 : 0);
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

// Use refuses a job that has no card, and a job whose card exists while no character is set; the
// card stays available.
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
    // Of the save's jobs, one she has worked at and two she has not.
    int workedId = -1, triedId = -1, nextId = -1;
    // The scan takes the first id with experience as worked, and the first and second ids without
    // experience as tried and next. Finding next therefore means tried was found too.
    for (int id = 0; id < kJobCount; ++id) {
        if (Data().jobExperience[id] > 0.0f) {
            if (workedId < 0) workedId = id;
        } else if (triedId < 0) {
            triedId = id;
        } else if (nextId < 0) {
            nextId = id;
        }
    }
    ASSERT_TRUE(workedId >= 0 && nextId >= 0);
    CJob& worked = AddJob(workedId, 30);
    CJob& tried = AddJob(triedId, 30);
    CJob& next = AddJob(nextId, 30);
    ASSERT_EQ(worked.Use(), 1);
    // Taking next releases both cards marked as held. The worked card keeps m_worked because she
    // has experience there, while tried loses it because she has none.
    tried.m_ticket->m_state = kTicketOwned;   // a second card still marked as held
    tried.m_ticket->m_worked = 1;
    ASSERT_EQ(next.Use(), 1);
    EXPECT_EQ(worked.m_ticket->m_state, kTicketAvailable);
    EXPECT_EQ(worked.m_ticket->m_worked, 1);
    EXPECT_EQ(tried.m_ticket->m_state, kTicketAvailable);
    EXPECT_EQ(tried.m_ticket->m_worked, 0);
    EXPECT_EQ(next.m_ticket->m_state, kTicketOwned);
    EXPECT_EQ(Data().currentJob, nextId);
}

// Id 250 lies beyond the experience table, so when another job is taken its card returns with
// m_worked 0.
TEST_F(JobUseTest, OutOfRangeJobIdsReadNoExperience) {
    CJob& odd = AddJob(250, 30);
    CJob& next = AddJob(4, 30);
    ASSERT_EQ(odd.Use(), 1);
    ASSERT_EQ(next.Use(), 1);
    EXPECT_EQ(odd.m_ticket->m_state, kTicketAvailable);
    EXPECT_EQ(odd.m_ticket->m_worked, 0);
}

// A new player's first job at the tutorial's job step, her tutorial played there hint by hint.
TEST_F(JobUseTest, TutorialStepOpensPlacesAndMovesTheHighlight) {
    // The global is cleared before the loaded character is replaced, so it never points at a
    // destroyed object. The new character is then played through the tutorial to step 11.
    g_pPersonage = nullptr;
    personage = std::make_unique<CPersonage>(nullptr, nullptr);
    g_pPersonage = personage.get();
    rwtest::CTutorialPlay(core.get()).PlayTo(11, *cursor);
    ASSERT_EQ(Data().tutorialStep, 11);
    ASSERT_EQ(Data().placeHighlight[4], 1) << "the tutorial sent her to the city hall";
    ASSERT_EQ(Data().placeOpen[9], 0);
    ASSERT_EQ(Data().daySwitches[0], 0);
    // Taking this job opens places 17, 19 and 9, moves the highlight from the city hall at 4 to
    // place 9, and sets the first day switch.
    CJob& job = AddJob(8, 14, 9);   // a job at a place that only the tutorial opens
    ASSERT_EQ(job.Use(), 1);
    EXPECT_EQ(Data().daySwitches[0], 1);
    for (int type : {17, 19, 9}) EXPECT_EQ(Data().placeOpen[type], 1) << type;
    EXPECT_EQ(Data().placeHighlight[4], 0);
    EXPECT_EQ(Data().placeHighlight[9], 1);
}

// A 600-character name is cut to kJobTitleUnits UTF-16 units, and the last unit is the terminator.
TEST_F(JobUseTest, LongJobTitleKeepsItsTerminator) {
    CJob& job = AddJob(6, 14);
    job.m_name = std::wstring(600, L'w');
    ASSERT_EQ(job.Use(), 1);
    const std::u16string title(Data().jobName, CJob::kJobTitleUnits);
    EXPECT_EQ(title.find(u'\0'), CJob::kJobTitleUnits - 1);
    EXPECT_EQ(title.substr(0, 3), u"www");
}

} // namespace
