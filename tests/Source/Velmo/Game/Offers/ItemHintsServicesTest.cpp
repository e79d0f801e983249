// SPDX-License-Identifier: GPL-3.0-or-later
// Hint lines of the kinds: which lines, in which order, with which values.
#include "BankAccount.h"
#include "Clothes.h"
#include "CollegeCourse.h"
#include "Dish.h"
#include "ItemHints.h"
#include "KindsFixture.h"

namespace {

using kinds1_test::KindsTest;

// A copy of each hint record's fields, so a test can compare layout values as well as text.
struct SLine { std::wstring text; int alignment, style, mark, advance; float width; };

std::vector<SLine> Lines(const CItem& item) {
    CItemHints hints;
    item.BuildHint(hints);
    std::vector<SLine> out;
    for (size_t i = 0; i < hints.Size(); ++i) {
        const SHintRecord& r = hints[i];
        out.push_back({r.text, r.alignment, r.style, r.mark, r.advance, r.width});
    }
    return out;
}

class KindsHintTest : public KindsTest {};

TEST_F(KindsHintTest, DishShowsHappinessAndSatiety) {
    CDish dish;
    dish.m_name = L"Soup";
    dish.m_costText = L"$12";
    dish.m_happiness = 8.9f;
    dish.m_satiety = 25.0f;
    dish.m_requirements = {L"Charm50"};
    ASSERT_TRUE(Has(L"Charm50")) << "her save's charm has reached it";
    const auto lines = Lines(dish);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1].text, L"$12");
    EXPECT_EQ(lines[2].text, L"+8 happiness");
    EXPECT_EQ(lines[3].text, L"+25 satiety");
    EXPECT_EQ(lines[4].text, CVelmo::GetText(L"t_default_req"));
    EXPECT_EQ(lines[5].mark, 1);
}

TEST_F(KindsHintTest, BankShowsItsRateAndNoPrice) {
    CBankAccount op;
    op.m_core = core.get();
    op.m_name = L"Deposit";
    op.m_rate = 1.5f;
    const auto lines = Lines(op);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FLOAT_EQ(lines[0].width, 250.0f);
    EXPECT_EQ(lines[1].text, L"Interest rate: 1.50 %");
    // The rate line has alignment 2, style 1, mark 0 and advance 1.
    EXPECT_EQ((std::vector<int>{lines[1].alignment, lines[1].style, lines[1].mark, lines[1].advance}),
              (std::vector<int>{2, 1, 0, 1}));
}

// Charm 0 gives three lines and charm 1 gives four, ending "+1 Charm". Requirements never show,
// even with Charm50 set.
TEST_F(KindsHintTest, ClothesShowCharmFromOneAndNoRequirements) {
    for (int charm : {0, 1}) {
        CClothes piece;
        piece.m_charm = charm;
        piece.m_happiness = 3.0f;
        piece.m_requirements = {L"Charm50"};
        const auto lines = Lines(piece);
        ASSERT_EQ(lines.size(), charm ? 4u : 3u);
        if (charm) { EXPECT_EQ(lines[3].text, L"+1 Charm"); }
    }
}

TEST_F(KindsHintTest, CourseShowsPositiveGainsAndClassesLeft) {
    CCollegeCourse course;
    course.m_core = core.get();
    course.m_itemId = 4;
    course.m_numOfClasses = 5;
    course.m_addCharm = 0.0f;
    course.m_addIntelligence = 12.7f;
    course.m_addPracticality = 30.0f;
    Attach(course);
    // Course 4 not begun in her save; classes sat by the course's own action, a night when the day is spent.
    struct SCase { int attended; bool left; };
    // The cases build on each other: the progress from one case carries into the next, so
    // attendance only rises.
    for (const SCase& c : {SCase{0, false}, SCase{2, true}, SCase{5, false}}) {
        // Each Use sits one class. When 10 or fewer day hours are left, the loop sleeps first so
        // the next class has time.
        while (Data().collegeClasses[4] < c.attended) {
            if (Data().dayTimeLeft <= 10.0f) {
                ASSERT_NO_FATAL_FAILURE(Sleep());
            }
            ASSERT_EQ(course.Use(), 1);
        }
        ASSERT_EQ(Data().collegeClasses[4], c.attended);
        const auto lines = Lines(course);
        ASSERT_EQ(lines.size(), c.left ? 5u : 4u) << c.attended;
        EXPECT_EQ(lines[2].text, L"Intelligence +12");
        EXPECT_EQ(lines[3].text, L"Practicality +30");
        EXPECT_EQ(lines[2].alignment, 1);
        if (c.left) {
            EXPECT_EQ(lines[4].text, CVelmo::GetText(L"t_tocomplete") + L" 3");
            EXPECT_FLOAT_EQ(lines[4].width, 300.0f);
        }
    }
}

} // namespace
