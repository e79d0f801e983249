// SPDX-License-Identifier: GPL-3.0-or-later
// Sport and university courses: entering, classes, the instant switch, the
// longer day and the completions with their flags and feed posts.
#include <cstring>

#include "BarRubber.h"
#include "ItemHints.h"
#include "LeisureFixture.h"
#include "SportClass.h"
#include "UniversityCourse.h"

namespace {

using kinds3_test::VisitsTest;

// Drives sport and university courses through the leisure fixture: each test prepares a course,
// attaches it to the fixture's card, presses Use across slept-through nights and then checks the
// character's data, the card, the message boxes, flags, trophies and feed posts. SetUp gives the
// card a bar with a maximum of 100, so class progress reads as a percentage. Prepare fills in and
// attaches a course, DayBar installs a HUD day bar whose capacity sport completions push, and
// ClassesLeftLine reads the classes-left hint. Presses are separated by Rest, and tests that need
// fresh class counters reload the save with PlaySave first.
class SportUniversityCourseTest : public VisitsTest {
protected:
    void SetUp() override {
        VisitsTest::SetUp();
        // A maximum of 100 makes the bar's clamped progress a percentage: one class of three gives
        // 33.33 and two give 66.67.
        card->m_bar = new CBar(core.get());
        card->m_bar->m_maximum = 100.0f;
    }
    // A night slept through; the card keeps its state.
    void Rest() { ASSERT_NO_FATAL_FAILURE(Sleep()); }
    template <class TCourse>
    void Prepare(TCourse& course, int id, int classes, int cost = 40) {
        // Every prepared course has the same name and grants the YogaClass flag on completion, so
        // tests check that one flag whatever the course. The cost defaults to 40, the amount the
        // first test expects to leave the saved money. Attach is called only after every field is
        // set.
        course.m_itemId = id;
        course.m_cost = cost;
        course.m_numOfClasses = classes;
        course.m_name = L"Course";
        course.m_satisfiedReq = L"YogaClass";
        Attach(course);
    }
    // The day bar of the HUD, with its maximum capacity.
    CBarRubber* DayBar(float maximum) {
        delete personage->m_pDayTimeBar;   // the character owns its bar
        personage->m_pDayTimeBar = new CBarRubber(core.get());
        // This maximum is the cap that the sport-completion test expects the lengthened day and
        // the bar's capacity target to stop at.
        personage->m_pDayTimeBar->m_maximum = maximum;
        return personage->m_pDayTimeBar;
    }
    // Builds the course's hint list and returns the first line whose text starts with the
    // t_tocomplete text (rfind at position 0 is a prefix test), or an empty string when none does.
    // After entering a three-class course it reads that text plus " 2".
    std::wstring ClassesLeftLine(const CArticle& course) const {
        CItemHints hints;
        course.BuildHint(hints);
        for (size_t i = 0; i < hints.Size(); ++i)
            if (hints[i].text.rfind(CVelmo::GetText(L"t_tocomplete"), 0) == 0) return hints[i].text;
        return L"";
    }
};

// Runs one three-class course twice, as sport and then as university, through a single reference.
// The save is reloaded each round so both kinds start with slot 3 of their counters at zero.
TEST_F(SportUniversityCourseTest, ThreeClassesFromEnteringToCompletion) {
    CSportClass sport;
    CUniversityCourse uni;
    for (int kind = 0; kind < 2; ++kind) {
        SCOPED_TRACE(kind ? "university" : "sport");
        CUniversityCourse& course = kind ? uni : static_cast<CUniversityCourse&>(sport);
        ASSERT_NO_FATAL_FAILURE(PlaySave(kLeisureSave));
        // Each kind keeps its own counter array indexed by item id, and this course uses slot 3.
        int32_t* classes = kind ? Data().universityClasses : Data().sportClasses;
        ASSERT_EQ(classes[3], 0);
        Prepare(course, 3, 3);
        ClearReports();
        // Entering charges the cost and counts as the first class, so the counter reads 1 and two
        // classes remain to complete.
        ASSERT_EQ(course.Use(), 1);
        EXPECT_EQ(Data().money, saved.money - 40);
        EXPECT_EQ(classes[3], 1) << "entering is the first class";
        EXPECT_EQ(card->m_state, kTicketOwned);
        EXPECT_EQ(card->m_worked, 1) << "the card shows its bar";
        EXPECT_NEAR(card->m_bar->GetProgressClamped(), 33.33f, 0.01f);
        EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"YouEnterNewCourse"});
        EXPECT_EQ(ClassesLeftLine(course), CVelmo::GetText(L"t_tocomplete") + L" 2");

        Rest();
        ClearReports();
        // Taken after the night so the per-class costs are measured from the morning: 10 off day
        // time, happiness and satiety, and 10 added to fatigue.
        const SPersonageData morning = Data();
        ASSERT_EQ(course.Use(), 1);
        EXPECT_EQ(classes[3], 2);
        EXPECT_EQ(Data().money, saved.money - 40) << "classes after the first are free";
        EXPECT_FLOAT_EQ(Data().dayTimeLeft, morning.dayTimeLeft - 10.0f);
        EXPECT_FLOAT_EQ(Data().happiness, morning.happiness - 10.0f);
        EXPECT_FLOAT_EQ(Data().satiety, morning.satiety - 10.0f);
        EXPECT_FLOAT_EQ(Data().fatigue, morning.fatigue + 10.0f);
        EXPECT_NEAR(card->m_bar->GetProgressClamped(), 66.67f, 0.01f);
        EXPECT_TRUE(Boxes().empty());
        EXPECT_EQ(ClassesLeftLine(course), CVelmo::GetText(L"t_tocomplete") + L" 1");
        EXPECT_FALSE(Has(L"YogaClass"));

        // The third class reaches the class count of 3. It sets the SatisfiedReq flag, shows the
        // completion box, plays the sound and removes the classes-left line.
        Rest();
        ClearReports();
        ASSERT_EQ(course.Use(), 1);
        EXPECT_EQ(classes[3], 3);
        EXPECT_TRUE(Has(L"YogaClass")) << "the SatisfiedReq flag";
        EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"YouAreCompleteCourse"});
        EXPECT_TRUE(Playing(L"Okon_obych"));
        EXPECT_EQ(ClassesLeftLine(course), L"") << "no line once complete";

        Rest();
        ClearReports();
        // A press on a finished course returns 0 and leaves the whole data struct byte for byte
        // unchanged. The flag keeps one copy, and the sub-task flag set at completion depends on
        // the kind.
        const SPersonageData before = Data();
        EXPECT_EQ(course.Use(), 0);
        EXPECT_EQ(std::memcmp(&before, &Data(), sizeof before), 0);
        EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"YouAlreadyCompleteThisCourse"});
        EXPECT_EQ(Copies(L"YogaClass"), 1);
        EXPECT_EQ(Has(L"SubTaskCompleteAnySportCourse"), kind == 0);
        EXPECT_EQ(Has(L"SubTaskCompleteUniversityCourse"), kind == 1);
    }
}

// With the cost one unit above her money, Use returns 0 and charges nothing, yet day time has
// already dropped by 10. The counter stays 0 and the card stays available.
TEST_F(SportUniversityCourseTest, EnteringNeverCompletesAndAFeeRefusalKeepsTheClassSpent) {
    CUniversityCourse course;
    Prepare(course, 0, 1, saved.money + 1);   // a unit more than she has
    EXPECT_EQ(course.Use(), 0);
    EXPECT_EQ(Data().money, saved.money);
    EXPECT_FLOAT_EQ(Data().dayTimeLeft, saved.dayTimeLeft - 10.0f) << "the class is spent before the fee is refused";
    EXPECT_EQ(Data().universityClasses[0], 0);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"NotEnoughMoney"});
    EXPECT_EQ(card->m_state, kTicketAvailable);

    // A cost equal to her money is accepted and leaves exactly 0, so she can spend everything on
    // the fee.
    course.m_cost = Data().money;   // all she has
    ClearReports();
    ASSERT_EQ(course.Use(), 1);
    EXPECT_EQ(Data().money, 0);
    EXPECT_EQ(Data().universityClasses[0], 1);
    EXPECT_FALSE(Has(L"YogaClass"));
    // Entering was the only class, so the next press finds the course done
    // without completing it: the catalogues give every course two or more.
    Rest();
    ClearReports();
    EXPECT_EQ(course.Use(), 0);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"YouAlreadyCompleteThisCourse"});
    EXPECT_FALSE(Has(L"YogaClass"));
}

// Card states other than available refuse without touching the data: unqualified shows its box,
// and the unlisted state 7 refuses silently. A course with no attached card also returns 0.
TEST_F(SportUniversityCourseTest, RefusalsByCardState) {
    struct SCase { int state; int result; std::vector<std::wstring> keys; };
    for (SCase c : {SCase{kTicketUnqualified, 0, {L"YouAreUnqualified"}}, SCase{7, 0, {}}}) {
        SCOPED_TRACE(c.state);
        ClearReports();
        CSportClass course;
        Prepare(course, 1, 3);
        card->m_state = c.state;
        const SPersonageData before = Data();
        EXPECT_EQ(course.Use(), c.result);
        EXPECT_EQ(std::memcmp(&before, &Data(), sizeof before), 0);
        EXPECT_EQ(Boxes(), c.keys);
    }
    CSportClass loose;
    EXPECT_EQ(loose.Use(), 0) << "without a card nothing happens";
}

// With expert set, the second sport class jumps the counter from 1 straight to the course's 6 and
// completes it. The university course only counts to 2 and stays incomplete.
TEST_F(SportUniversityCourseTest, InstantSwitchFinishesSportCoursesOnly) {
    Data().expert = 1;
    CSportClass sport;
    Prepare(sport, 5, 6);
    Rest();
    ASSERT_EQ(sport.Use(), 1);
    Rest();
    ASSERT_EQ(sport.Use(), 1);
    EXPECT_EQ(Data().sportClasses[5], 6);
    EXPECT_TRUE(Has(L"SubTaskCompleteAnySportCourse"));

    CUniversityCourse uni;
    Prepare(uni, 5, 6);
    Rest();
    ASSERT_EQ(uni.Use(), 1);
    Rest();
    ASSERT_EQ(uni.Use(), 1);
    EXPECT_EQ(Data().universityClasses[5], 2);
    EXPECT_FALSE(Has(L"SubTaskCompleteUniversityCourse"));
}

// Each case first brings the day to dayLength with an earlier two-class course adding the gap from
// the saved 60, then completes a course adding add. The day grows to the smaller of length plus
// add and the bar's maximum, and the bar's capacity target follows: 150 + 30 = 180 is capped to
// 170. Trophy 16 at 100 comes only above 160: 156 + 4 = 160 gives none, while 157 + 4 = 161 and
// the capped 170 give it.
TEST_F(SportUniversityCourseTest, SportCompletionLengthensTheDayUpToTheBar) {
    struct SCase { float dayLength, add, barMax, expected; bool trophy; };
    const SCase cases[] = {
        {60.0f, 4.0f, 200.0f, 64.0f, false},
        {150.0f, 30.0f, 170.0f, 170.0f, true},    // stops at the bar's capacity
        {156.0f, 4.0f, 200.0f, 160.0f, false},    // exactly 160 is not enough
        {157.0f, 4.0f, 200.0f, 161.0f, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.dayLength);
        ASSERT_NO_FATAL_FAILURE(PlaySave(kLeisureSave));
        ASSERT_FLOAT_EQ(Data().dayLength, 60.0f);
        CBarRubber* bar = DayBar(c.barMax);
        if (c.dayLength > 60.0f) {   // an earlier course of two classes brought her day to this length
            CSportClass earlier;
            Prepare(earlier, 1, 2, 0);
            // A cost of 0 keeps money out of these checks.
            earlier.m_addToDayTime = c.dayLength - 60.0f;
            ASSERT_EQ(earlier.Use(), 1);
            Rest();
            ASSERT_EQ(earlier.Use(), 1);
            ASSERT_FLOAT_EQ(Data().dayLength, c.dayLength);
        }
        ClearReports();
        CSportClass course;
        Prepare(course, 0, 2, 0);
        course.m_addToDayTime = c.add;
        Rest();
        ASSERT_EQ(course.Use(), 1);
        Rest();
        ASSERT_EQ(course.Use(), 1);
        EXPECT_FLOAT_EQ(Data().dayLength, c.expected);
        EXPECT_FLOAT_EQ(bar->m_capacityTarget, c.expected);
        EXPECT_EQ(!trophies.empty() && trophies.back() == std::make_pair(16, 100.0f), c.trophy);
        // Each sport completion posts type 2 to the feed, with the stadium's place text as the
        // location.
        ASSERT_FALSE(feed.empty());
        EXPECT_EQ(feed.back().type, 2);
        EXPECT_EQ(feed.back().location, core->GetTextManager()->GetText(L"k_places", L"stadion"));
    }
}

// Completes ten two-class sport courses with ids 1 to 10. The counter in reserved210 rises with
// each completion, and AllSportClasses appears at the ninth and keeps one copy after the tenth.
TEST_F(SportUniversityCourseTest, SportCompletionsCountToNine) {
    ASSERT_EQ(Data().reserved210, 0) << "no sport course done in her save";
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        CSportClass course;
        // A distinct id per round gives each course its own counter slot, so no course is found
        // already complete.
        Prepare(course, n, 2, 10);
        Rest();
        ASSERT_EQ(course.Use(), 1);
        Rest();
        ASSERT_EQ(course.Use(), 1);
        EXPECT_EQ(Data().reserved210, n);
        EXPECT_EQ(Has(L"AllSportClasses"), n >= 9);
    }
    EXPECT_EQ(Copies(L"AllSportClasses"), 1);
    // Yoga (4) and the dance classes (2) have task flags of their own.
    EXPECT_TRUE(Has(L"SubTaskCompleteYogaCourse"));
    EXPECT_TRUE(Has(L"SubTaskCompleteDanceClasses"));
}

// Completing a two-class university course sets a degree flag and a feed type chosen by item id.
// Ids 1 and 6 give the art and sport degrees with type 3, 4 gives the thesis with type 21, 5 gives
// no flag with type 22, and 2 gives no flag with type 3. Each case yields exactly one feed post
// and leaves the day at 60.
TEST_F(SportUniversityCourseTest, UniversityCompletionsByItemId) {
    struct SCase { int id; const wchar_t* flag; int feedType; };
    const SCase cases[] = {
        {1, L"SubTaskGetArtDegree", 3},
        {4, L"SubTaskGetDoctoralThesis", 21},
        {5, nullptr, 22},
        {6, L"SubTaskGetSportDegree", 3},
        {2, nullptr, 3},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_NO_FATAL_FAILURE(PlaySave(kLeisureSave));
        ClearReports();
        CUniversityCourse course;
        Prepare(course, c.id, 2);
        Rest();
        ASSERT_EQ(course.Use(), 1);
        Rest();
        ASSERT_EQ(course.Use(), 1);
        // Each degree flag must be set exactly when it is the case's flag; a null flag expects
        // none of them.
        for (const wchar_t* flag : {L"SubTaskGetArtDegree", L"SubTaskGetDoctoralThesis", L"SubTaskGetSportDegree"})
            EXPECT_EQ(Has(flag), c.flag && std::wcscmp(flag, c.flag) == 0) << qelcore::WideToUtf8(flag);
        ASSERT_EQ(feed.size(), 1u);
        EXPECT_EQ(feed[0].type, c.feedType);
        EXPECT_EQ(feed[0].item, L"Course");
        EXPECT_FLOAT_EQ(Data().dayLength, 60.0f) << "a degree does not lengthen the day";
    }
}

} // namespace
