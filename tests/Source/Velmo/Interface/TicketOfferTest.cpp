// SPDX-License-Identifier: GPL-3.0-or-later
// Cards against the player: requirements, jobs and courses.
#include "CarouselFixture.h"

namespace carousel_test {
namespace {

// Updates are called with argument 1, which never reports qualification. So only m_state is
// checked, and m_newlyQualified must stay 0.
TEST_F(CarouselTest, RequirementStateFollowsThePlayersFlags)
{
    struct Case {
        const char* what;
        // A card is available only when every name in its requirements is among the player's
        // flags. Extra flags do no harm, and a name with no matching flag leaves it unqualified.
        std::vector<std::wstring> requirements, flags;
        int expected;
    } cases[] = {
        {"no requirements, no flags", {}, {}, CTicket::kAvailable},
        {"all met", {L"ExpertWaiter", L"ExpertTrader"}, {L"ExpertTrader", L"ExpertPhotographer", L"ExpertWaiter"},
         CTicket::kAvailable},
        {"more requirements than flags", {L"ExpertWaiter", L"ExpertTrader", L"ExpertDesigner"},
         {L"ExpertWaiter", L"ExpertTrader"}, CTicket::kUnqualified},
        {"one missing", {L"ExpertWaiter", L"ExpertTrader"}, {L"ExpertWaiter", L"ExpertDesigner"},
         CTicket::kUnqualified},
        {"unknown name", {L"NoSuchRequirement"}, {L"ExpertWaiter"}, CTicket::kUnqualified},
    };
    for (const Case& k : cases) {
        // Each case rebuilds the article list and the carousel, so no earlier case's card or flags
        // carry over.
        items.clear();
        AddArticle(L"Offer", L"$1", k.requirements);
        CCarousel& c = MakeCarousel(1);
        MeetOnly(k.flags);
        CTicket* t = c.Tickets()[0];
        t->UpdateRequirementState(1);
        EXPECT_EQ(t->m_state, k.expected) << k.what;
        EXPECT_EQ(t->m_newlyQualified, 0) << k.what;
    }
}

TEST_F(CarouselTest, AZeroedFlagSlotDoesNotMeetAnUnknownRequirement)
{
    AddArticle(L"Offer", L"$1", {L"NoSuchRequirement"});
    CCarousel& c = MakeCarousel(1);
    MeetOnly({L"ExpertWaiter"});
    // Zeroing the second flag slot must still not let the unknown requirement match it.
    Data().flags[1] = 0;   // a slot a zeroed record would hold
    c.Tickets()[0]->UpdateRequirementState(1);
    EXPECT_EQ(c.Tickets()[0]->m_state, CTicket::kUnqualified);
}

TEST_F(CarouselTest, BecomingQualifiedIsQueuedNotApplied)
{
    AddArticle(L"Offer", L"$1", {L"ExpertWaiter"});
    // The carousel is built with two cards, so a second card can be checked for not being
    // reported.
    CCarousel& c = MakeCarousel(2);
    CTicket* t = c.Tickets()[0];
    MeetOnly({});
    // Passing 0 reports a change, but nothing is reported here because the flag is not yet met.
    t->UpdateRequirementState(0);
    ASSERT_EQ(t->m_state, CTicket::kUnqualified);
    EXPECT_FALSE(c.IsChangeQueued());

    MeetOnly({L"ExpertWaiter"});
    t->UpdateRequirementState(1);   // silent: nothing reported
    EXPECT_EQ(t->m_state, CTicket::kUnqualified);
    EXPECT_EQ(t->m_newlyQualified, 0);
    EXPECT_FALSE(c.IsChangeQueued());

    // With the flag now met and 0 passed, the card stays unqualified but is marked newly
    // qualified. Its own number 0 is queued in the carousel's m_changed list, and the change timer
    // is set to 0.5.
    t->UpdateRequirementState(0);
    EXPECT_EQ(t->m_state, CTicket::kUnqualified);   // the carousel turns it available
    EXPECT_EQ(t->m_newlyQualified, 1);
    ASSERT_EQ(c.m_changed.size(), 1u);
    EXPECT_EQ(c.m_changed[0], 0);
    EXPECT_FLOAT_EQ(c.m_changeTimer, 0.5f);

    // Already available or owned cards are not reported.
    CTicket* other = c.Tickets()[1];
    // A card already available or owned that meets its requirements is not marked, and it adds
    // nothing to m_changed.
    for (int state : {CTicket::kAvailable, CTicket::kOwned}) {
        other->m_state = state;
        other->UpdateRequirementState(0);
        EXPECT_EQ(other->m_newlyQualified, 0);
    }
    EXPECT_EQ(c.m_changed.size(), 1u);
}

TEST_F(CarouselTest, CardWithoutOwnNumberLogsAndStillWaitsForItsFirework)
{
    AddArticle(L"Offer", L"$1", {L"ExpertWaiter"});
    // The card is built with no carousel, so it keeps an own number of -1. Qualification must
    // still be marked, and the missing number is logged exactly once.
    CTicket t(core.get(), nullptr);
    t.m_subject = items[0].get();
    t.m_state = CTicket::kUnqualified;
    MeetOnly({L"ExpertWaiter"});
    t.UpdateRequirementState(0);
    EXPECT_EQ(t.m_newlyQualified, 1);
    EXPECT_EQ(LogCount(L"OwnNumInCarousel == -1, some error occuired, some of Tickets do not get own num"), 1u);
}

TEST_F(CarouselTest, JobStateAndBarFollowExperienceAndCurrentJob)
{
    AddJob(L"Waiter", 7, L"$100");
    CCarousel& c = MakeCarousel(1);
    CTicket* t = c.Tickets()[0];
    // worked is 1 when there is experience or when the job is the current one (id 7). state is
    // owned only while currentJob is 7, and otherwise available, whatever the start state. The bar
    // shows the experience value.
    struct Case { float experience; int currentJob, startState, worked, state; float bar; } cases[] = {
        {0.0f, -1, CTicket::kAvailable, 0, CTicket::kAvailable, 0.0f},
        {0.0f, -1, CTicket::kOwned, 0, CTicket::kAvailable, 0.0f},        // left before working
        {35.0f, 7, CTicket::kAvailable, 1, CTicket::kOwned, 35.0f},       // the current job
        {35.0f, 3, CTicket::kAvailable, 1, CTicket::kAvailable, 35.0f},   // left, experience kept
        {35.0f, -1, CTicket::kOwned, 1, CTicket::kAvailable, 35.0f},      // quit: no longer held
        {0.0f, 7, CTicket::kUnqualified, 1, CTicket::kOwned, 0.0f},       // just taken
    };
    for (const Case& k : cases) {
        // Each case writes experience and the current job before both updates. It also sets the
        // start state directly, because the previous case left the card's state changed.
        Data().jobExperience[7] = k.experience;
        Data().currentJob = k.currentJob;
        t->m_state = k.startState;
        t->UpdateJobState();
        t->UpdateJobBar();
        EXPECT_EQ(t->m_worked, k.worked) << k.experience << " " << k.currentJob;
        EXPECT_EQ(t->m_state, k.state) << k.experience << " " << k.currentJob;
        EXPECT_FLOAT_EQ(t->m_bar->GetProgress(), k.bar);
    }
    // A worked job shows its bar instead of the wage; its background is the plain row.
    Data().jobExperience[7] = 35.0f;
    // With current job 3 the card is available but worked, which selects the plain row with the
    // normal look.
    Data().currentJob = 3;
    t->UpdateJobState();
    EXPECT_EQ(t->CurrentBackground(), t->Background(CTicket::kRowPlain, CTicket::kLookNormal));
}

TEST_F(CarouselTest, JobWithoutIdLogsAndChangesNothing)
{
    AddJob(L"Broken", -1, L"$1");
    CCarousel& c = MakeCarousel(1);
    CTicket* t = c.Tickets()[0];
    // The state and worked flag are preset to non-default values so the test can show that a job
    // id of -1 leaves both untouched. Exactly one log line is expected.
    t->m_state = CTicket::kOwned;
    t->m_worked = 1;
    t->UpdateJobState();
    EXPECT_EQ(t->m_state, CTicket::kOwned);
    EXPECT_EQ(t->m_worked, 1);
    EXPECT_EQ(LogCount(L"Some Error occuried some where."), 1u);
}

TEST_F(CarouselTest, JobIdsOutsideTheRecordReadNoExperience)
{
    // A job id of 5000 lies outside the experience record. The card must read no experience from
    // it, so both worked and the bar stay 0.
    AddJob(L"Far", 5000, L"$1");
    CCarousel& c = MakeCarousel(1);
    c.Tickets()[0]->UpdateJobState();
    c.Tickets()[0]->UpdateJobBar();
    EXPECT_EQ(c.Tickets()[0]->m_worked, 0);
    EXPECT_FLOAT_EQ(c.Tickets()[0]->m_bar->GetProgress(), 0.0f);
}

TEST_F(CarouselTest, CourseBarShowsTheShareOfLessonsAttended)
{
    // The bar is attended divided by lessons, times 100. So 4 of 8 gives 50, and 8 of 8 gives 100.
    // Zero attended turns an owned card back to available with worked 0. Zero lessons with 3
    // attended stays owned and worked, with a bar of 0.
    struct Case { ECourseTable table; int lessons, attended, worked, state; float bar; } cases[] = {
        {kCollegeCourses, 8, 4, 1, CTicket::kOwned, 50.0f},
        {kUniversityCourses, 8, 8, 1, CTicket::kOwned, 100.0f},
        {kSportClasses, 5, 0, 0, CTicket::kAvailable, 0.0f},
        {kSportClasses, 0, 3, 1, CTicket::kOwned, 0.0f},   // no lessons: no division by zero
    };
    for (const Case& k : cases) {
        items.clear();
        items.push_back(std::make_unique<CTestCourse>(k.table, k.lessons));
        // Item id 9 is the index the course card reads in its attendance table.
        items.back()->m_itemId = 9;
        CCarousel& c = MakeCarousel(1);
        // All three tables are cleared for id 9 first, so only the case's own table holds any
        // attendance.
        Data().collegeClasses[9] = Data().universityClasses[9] = Data().sportClasses[9] = 0;
        (k.table == kCollegeCourses ? Data().collegeClasses : k.table == kUniversityCourses ? Data().universityClasses
                                                                                             : Data().sportClasses)[9] =
            k.attended;
        CTicket* t = c.Tickets()[0];
        t->m_state = CTicket::kOwned;
        t->UpdateJobBar();
        EXPECT_EQ(t->m_worked, k.worked) << k.lessons << " " << k.attended;
        EXPECT_EQ(t->m_state, k.state) << k.lessons << " " << k.attended;
        EXPECT_FLOAT_EQ(t->m_bar->GetProgress(), k.bar) << k.lessons << " " << k.attended;
    }
}

} // namespace
} // namespace carousel_test
