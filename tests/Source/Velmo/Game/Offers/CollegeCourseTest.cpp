// SPDX-License-Identifier: GPL-3.0-or-later
// College courses: enrolment, classes, completion and its counters.
#include <cstring>

#include "CollegeCourse.h"
#include "ItemCatalogue.h"
#include "KindsFixture.h"
#include "qelcore/StringUtil.h"

namespace {

using kinds1_test::KindsTest;

// Her save (the start of level 12) has begun none of courses 2, 4, 6 and 9.
class CourseTest : public KindsTest {
protected:
    std::unique_ptr<CCollegeCourse> Course(int id, int classes = 3, int cost = 50) {
        auto c = std::make_unique<CCollegeCourse>();
        c->m_itemId = id;
        c->m_cost = cost;
        c->m_numOfClasses = classes;
        c->m_addIntelligence = 40.0f;
        c->m_addPracticality = 10.0f;
        c->m_name = L"Biology";
        c->m_satisfiedReq = L"Intelligence50";
        Attach(*c);
        return c;
    }
    // Classes of another course until the day has less than a class left.
    void SpendTheDay() {
        auto other = Course(4, 50, 0);
        for (int i = 0; i < 10 && Data().dayTimeLeft > 10.0f; ++i) ASSERT_EQ(other->Use(), 1);
        ASSERT_LE(Data().dayTimeLeft, 10.0f);
        ClearReports();
    }
    // A class, after a night when the day has no time left for one.
    void Attend(CCollegeCourse& course) {
        if (Data().dayTimeLeft <= 10.0f) {
            ASSERT_NO_FATAL_FAILURE(Sleep());
        }
        ASSERT_EQ(course.Use(), 1);
    }
};

// She sits the class, then cannot pay the fee: the course costs a unit more than she has.
TEST_F(CourseTest, EnrolmentWithoutTheFeeKeepsTheClassSpent) {
    auto course = Course(2, 3, saved.money + 1);
    EXPECT_EQ(course->Use(), 0);
    EXPECT_EQ(Data().money, saved.money);
    EXPECT_FLOAT_EQ(Data().dayTimeLeft, saved.dayTimeLeft - 10.0f) << "the class is sat through before the fee is asked";
    EXPECT_FLOAT_EQ(Data().happiness, saved.happiness - 10.0f);
    EXPECT_FLOAT_EQ(Data().satiety, saved.satiety - 10.0f);
    EXPECT_FLOAT_EQ(Data().fatigue, saved.fatigue + 10.0f);
    EXPECT_EQ(Data().collegeClasses[2], 0);
    EXPECT_EQ(card->m_state, kTicketAvailable);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"NotEnoughMoney"});
    EXPECT_TRUE(Playing(L"Error_Pokypki"));
}

// The fee is all she has.
TEST_F(CourseTest, EnrolmentPaysAndGivesTheFirstClass) {
    auto course = Course(2, 3, saved.money);
    ASSERT_EQ(course->Use(), 1);
    EXPECT_EQ(Data().money, 0);
    EXPECT_FLOAT_EQ(Data().dayTimeLeft, saved.dayTimeLeft - 10.0f);
    EXPECT_FLOAT_EQ(Data().happiness, saved.happiness - 10.0f);
    EXPECT_FLOAT_EQ(Data().satiety, saved.satiety - 10.0f);
    EXPECT_FLOAT_EQ(Data().fatigue, saved.fatigue + 10.0f);
    EXPECT_EQ(card->m_state, kTicketOwned);
    EXPECT_EQ(card->m_worked, 1);
    EXPECT_EQ(Data().collegeClasses[2], 1);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"YouEnterNewCourse"});
}

TEST_F(CourseTest, RefusalsByCardAndTime) {
    struct SCollegeRefusalRow {
        const char* what;
        int state;         // the card as the carousel shows it
        int classesFirst;  // classes of this course she sits first
        bool dayOver;      // then classes of another course until the day has less than a class
        int classes;       // this course's classes then
        std::vector<std::wstring> boxes;
    };
    const SCollegeRefusalRow cases[] = {
        {"unqualified", kTicketUnqualified, 0, false, 0, {L"YouAreUnqualified"}},
        {"no time to enrol", kTicketAvailable, 0, true, 0, {L"DayTimeIsOver"}},
        {"no time for a class", kTicketOwned, 1, true, 1, {L"DayTimeIsOver"}},
        {"course complete", kTicketOwned, 3, false, 3, {L"YouAlreadyCompleteThisCourse"}},
    };
    for (const SCollegeRefusalRow& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(PlaySave(kKindsSave));
        auto course = Course(2);
        for (int i = 0; i < c.classesFirst; ++i) ASSERT_NO_FATAL_FAILURE(Attend(*course));
        if (c.dayOver) {
            ASSERT_NO_FATAL_FAILURE(SpendTheDay());
        }
        course = Course(2);
        card->m_state = c.state;
        ASSERT_EQ(Data().collegeClasses[2], c.classes);
        ClearReports();
        const SPersonageData before = Data();
        EXPECT_EQ(course->Use(), 0);
        EXPECT_EQ(std::memcmp(&before, &Data(), sizeof before), 0);
        EXPECT_EQ(Boxes(), c.boxes);
    }
    ClearReports();
    auto loose = Course(2);
    loose->m_ticket = nullptr;
    EXPECT_EQ(loose->Use(), 0) << "a course needs its card";
}

// From the start of level 5: she has 40 intelligence and has not begun the animal trainer's course (5).
TEST_F(CourseTest, TheLastClassCompletesTheCourse) {
    ASSERT_NO_FATAL_FAILURE(PlaySave("playthrough/level05.vlm"));
    ASSERT_EQ(Data().collegeClasses[5], 0);
    ASSERT_FALSE(Has(L"SubTaskCompleteAnimalTrainerCourse"));
    auto course = Course(5, 3, saved.money);
    ASSERT_NO_FATAL_FAILURE(Attend(*course));   // enrol: class 1
    for (int cls = 2; cls <= 3; ++cls) {
        ClearReports();
        ASSERT_NO_FATAL_FAILURE(Attend(*course));
        EXPECT_EQ(Data().collegeClasses[5], cls);
        EXPECT_EQ(Data().money, 0) << "classes after enrolment are free";
    }
    EXPECT_FLOAT_EQ(Data().intelligence, saved.intelligence + 40.0f);
    EXPECT_FLOAT_EQ(Data().practicality, saved.practicality + 10.0f);
    EXPECT_TRUE(Has(L"Intelligence50")) << "the course's own requirement";
    EXPECT_TRUE(Has(L"SubTaskCompleteAnimalTrainerCourse"));
    EXPECT_EQ(Data().goodsCounters[1], saved.goodsCounters[1] + 1);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"YouAreCompleteCourse"});
    EXPECT_TRUE(Playing(L"Okon_obych"));
    ASSERT_EQ(feed.size(), 1u);
    EXPECT_EQ(feed[0].type, 1);
    EXPECT_EQ(feed[0].item, L"Biology");
    EXPECT_EQ(feed[0].location, L"College");
    ASSERT_EQ(trophies.size(), 1u);
    EXPECT_EQ(trophies[0].first, 17);
    EXPECT_NEAR(trophies[0].second, (saved.goodsCounters[1] + 1) * 100.0f / 23.0f, 0.001f);

    ClearReports();
    ASSERT_NO_FATAL_FAILURE(Sleep());
    EXPECT_EQ(course->Use(), 0);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"YouAlreadyCompleteThisCourse"});
}

// The expert switch is the console keyword's alone (the cheat box): the record's field stands in for it.
TEST_F(CourseTest, TheExpertFinishesAtTheSecondClass) {
    auto course = Course(9, 10);
    Data().expert = 1;
    ASSERT_NO_FATAL_FAILURE(Attend(*course));
    EXPECT_EQ(Data().collegeClasses[9], 1) << "enrolment is one class, expert or not";
    ASSERT_NO_FATAL_FAILURE(Attend(*course));
    EXPECT_EQ(Data().collegeClasses[9], 10);
    EXPECT_EQ(Data().goodsCounters[1], saved.goodsCounters[1] + 1);
}

// The counter's rule at each of its steps: the counts 2, 4 and 22 are in no kept save, so the
// record holds the count the completion reads.
TEST_F(CourseTest, CompletedCourseCountersSetTheirFlagsAndTrophies) {
    struct SCase { int before; const wchar_t* flag; std::vector<std::pair<int, float>> trophies; };
    const SCase cases[] = {
        {2, L"SubTaskComplete3CollegeCourses", {{17, 300.0f / 23.0f}}},
        {4, L"Complete5CollegeCourses", {{17, 500.0f / 23.0f}}},
        {22, nullptr, {{17, 100.0f}, {18, 100.0f}}},
        {23, nullptr, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.before);
        personage->ResetData();
        ClearReports();
        Data().goodsCounters[1] = c.before;
        Data().collegeClasses[9] = 1;
        auto course = Course(9, 2);
        card->m_state = kTicketOwned;
        ASSERT_EQ(course->Use(), 1);
        EXPECT_EQ(Data().goodsCounters[1], c.before + 1);
        for (const wchar_t* flag : {L"SubTaskComplete3CollegeCourses", L"Complete5CollegeCourses"})
            EXPECT_EQ(Has(flag), c.flag && std::wstring(flag) == c.flag) << flag;
        ASSERT_EQ(trophies.size(), c.trophies.size());
        for (size_t i = 0; i < trophies.size(); ++i) {
            EXPECT_EQ(trophies[i].first, c.trophies[i].first);
            EXPECT_NEAR(trophies[i].second, c.trophies[i].second, 0.001f);
        }
    }
}

// At the start of level 5 her charm is 40: a course of two classes adding 10 carries it to 50.
TEST_F(CourseTest, CompletionRefreshesTheSkillFlags) {
    ASSERT_NO_FATAL_FAILURE(PlaySave("playthrough/level05.vlm"));
    ASSERT_FLOAT_EQ(Data().charm, 40.0f);
    ASSERT_FALSE(Has(L"Charm50"));
    auto course = Course(3, 2, saved.money);
    course->m_addCharm = 10.0f;
    ASSERT_NO_FATAL_FAILURE(Attend(*course));
    EXPECT_FALSE(Has(L"Charm50")) << "entering adds nothing";
    ASSERT_NO_FATAL_FAILURE(Attend(*course));
    EXPECT_TRUE(Has(L"Charm50"));
}

TEST_F(CourseTest, AnIdOutsideTheTableCountsNowhere) {
    auto course = Course(100);
    const SPersonageData before = Data();
    course->Use();
    EXPECT_EQ(std::memcmp(before.collegeClasses, Data().collegeClasses, sizeof before.collegeClasses), 0);
    EXPECT_EQ(std::memcmp(before.universityClasses, Data().universityClasses, sizeof before.universityClasses), 0);
}

// Skills grow only at the college (clothes lend charm while worn): every shipped course sat to its last
// class must carry a player to the top thresholds the jobs and levels ask for (the order the courses open in is the
// data check's concern). A check of the shipped data from a new game's record: the fees come to more than any
// kept save without courses holds, so the purse is the record's.
TEST_F(CourseTest, TheShippedCoursesSatToTheEndReachTheTopSkills) {
    personage->ResetData();
    std::vector<std::unique_ptr<CItem>> courses;
    ASSERT_EQ(LoadGoods(courses, L"Data\\Velmo\\XMLs\\Stuff\\College.xml", std::make_unique<CCollegeCourse>(),
                        core.get()), 23);
    Data().money = 100000;
    for (auto& item : courses) {
        auto& course = static_cast<CCollegeCourse&>(*item);
        SCOPED_TRACE(qelcore::WideToUtf8(course.m_satisfiedReq));
        Attach(course);
        const SPersonageData before = Data();
        for (int cls = 1; cls <= course.m_numOfClasses; ++cls)
            ASSERT_NO_FATAL_FAILURE(Attend(course)) << "class " << cls;
        EXPECT_TRUE(Has(course.m_satisfiedReq.c_str()));
        // The last class gives the whole of what the catalogue lists, nothing of it lost or doubled.
        EXPECT_FLOAT_EQ(Data().charm - before.charm, course.m_addCharm);
        EXPECT_FLOAT_EQ(Data().intelligence - before.intelligence, course.m_addIntelligence);
        EXPECT_FLOAT_EQ(Data().practicality - before.practicality, course.m_addPracticality);
    }
    EXPECT_EQ(Data().goodsCounters[1], 23);
    for (const wchar_t* flag : {L"Charm500", L"Intelligence1000", L"Practice1000"})
        EXPECT_TRUE(Has(flag)) << qelcore::WideToUtf8(flag) << ": charm " << Data().charm << ", intelligence "
                               << Data().intelligence << ", practice " << Data().practicality;
}

} // namespace

namespace {

class CourseFeedTest : public KindsTest {};

TEST_F(CourseFeedTest, TheFeedNamesTheFirstSkillRaised) {
    struct SCase { float charm, intelligence, practicality; const wchar_t* stats; const wchar_t* value; };
    const SCase cases[] = {
        {0.0f, 40.9f, 10.0f, L"Intelligence", L"40"},
        {5.0f, 40.0f, 10.0f, L"Charm", L"5"},
        {-3.0f, 0.0f, 12.0f, L"Practicality", L"12"},
        {0.0f, 0.0f, 0.0f, nullptr, nullptr},
    };
    for (const SCase& c : cases) {
        ASSERT_NO_FATAL_FAILURE(PlaySave(kKindsSave));   // course 2 not begun
        CCollegeCourse course;
        course.m_itemId = 2;
        course.m_numOfClasses = 2;
        course.m_addCharm = c.charm;
        course.m_addIntelligence = c.intelligence;
        course.m_addPracticality = c.practicality;
        Attach(course, kTicketAvailable);
        ASSERT_EQ(course.Use(), 1);   // enrolment
        feed.clear();
        ASSERT_EQ(course.Use(), 1);
        ASSERT_EQ(feed.size(), 1u);
        EXPECT_EQ(feed[0].type, 1);
        EXPECT_EQ(feed[0].statsName, c.stats ? c.stats : L"") << "no gain: the plain message";
        EXPECT_EQ(feed[0].statsValue, c.value ? c.value : L"");
    }
}

} // namespace
