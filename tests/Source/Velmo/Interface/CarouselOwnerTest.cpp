// SPDX-License-Identifier: GPL-3.0-or-later
// The owner screen kept up to date: labels, action button and bar.
#include "Bar.h"
#include "CarouselFixture.h"
#include "KeptSave.h"
#include "qelcore/Xml.h"
#include "qelgame/GUIButton.h"
#include "qelgame/GUILabel.h"

namespace carousel_test {
namespace {

// Gives the owner name and description labels, a bar with a maximum of 100 and an action button,
// so each test can read what the carousel's update wrote into them.
class CarouselOwnerTest : public CarouselTest {
protected:
    void SetUp() override
    {
        CarouselTest::SetUp();
        nameLabel = std::make_unique<qelgame::CGUILabel>(core.get());
        descriptionLabel = std::make_unique<qelgame::CGUILabel>(core.get());
        bar = std::make_unique<CBar>(core.get());
        bar->m_maximum = 100.0f;
        qelxml::CXmlDocument doc;
        // The button is built from inline XML with a fixed size, font and "Take" text, and its
        // Load must return 0.
        ASSERT_TRUE(doc.Parse("<Button Name='BOk'><BaseProperty><Transform Size='120 40'/></BaseProperty>"
                              "<Font Height='16'/><Text Value='Take'/></Button>"));
        button = std::make_unique<qelgame::CGUIButton>(core.get());
        ASSERT_EQ(button->Load(doc.Root(), 3), 0);
        owner.nameLabel = nameLabel.get();
        owner.descriptionLabel = descriptionLabel.get();
        owner.bar = bar.get();
        owner.actionButton = button.get();
    }
    // Captions come from the text manager's k_place_bok_text section, so expectations follow the
    // loaded text data rather than fixed strings.
    std::wstring Text(const wchar_t* key) const { return core->GetTextManager()->GetText(L"k_place_bok_text", key); }

    SCarouselOwner owner;
    std::unique_ptr<qelgame::CGUILabel> nameLabel, descriptionLabel;
    std::unique_ptr<CBar> bar;
    std::unique_ptr<qelgame::CGUIButton> button;
};

// Of five offers, the middle one (index 2) is current after the first update. Shifting the phase
// by one card spacing, 0.1765, brings card 3 to the middle, and the test runs two updates before
// checking.
TEST_F(CarouselOwnerTest, CurrentOfferNameAndDescriptionGoToTheOwner)
{
    CCarousel& c = MakeCarousel(5, &owner);
    c.Update(0.0f, nullptr);
    EXPECT_EQ(c.m_current, 2);
    EXPECT_EQ(nameLabel->GetText(), L"Offer 2");
    EXPECT_EQ(descriptionLabel->GetText(), L"About Offer 2");
    c.m_phase -= 0.1765f;   // the next card comes to the middle
    c.Update(0.0f, nullptr);
    c.Update(0.0f, nullptr);
    EXPECT_EQ(c.m_current, 3);
    EXPECT_EQ(nameLabel->GetText(), L"Offer 3");
}

// The kept save sets 40 experience in job 13. Worked jobs at places 9 and 11 show the engage
// caption and the bar at 40. Unworked ones show college at places 9 and 10 or stadium at 11, with
// the bar hidden and at 0.
TEST_F(CarouselOwnerTest, CaptionAndBarFollowTheCurrentJob)
{
    ASSERT_FALSE(Text(L"t_bok_engage").empty());
    // Her character at the ninth level's start: forty of experience in the job of id 13, left for another.
    ASSERT_EQ(rwtest::PlayKeptSave(*personage, "playthrough/level09.vlm", 0), 1);
    ASSERT_FLOAT_EQ(Data().jobExperience[13], 40.0f);
    AddJob(L"Waiter", 13, L"$100");
    CCarousel& c = MakeCarousel(1, &owner);
    CTicket* t = c.Tickets()[0];
    t->UpdateJobState();
    t->UpdateJobBar();
    struct Case { int place, worked; const wchar_t* caption; int barShown; } cases[] = {
        {9, 1, L"t_bok_engage", 1}, {11, 1, L"t_bok_engage", 1}, {9, 0, L"t_bok_college", 0},
        {10, 0, L"t_bok_college", 0}, {11, 0, L"t_bok_stadium", 0},
    };
    for (const Case& k : cases) {
        owner.placeType = k.place;
        t->m_worked = k.worked;
        // Zeroing progress first means a reading of 40 can only come from this update.
        bar->SetProgress(0.0f);
        c.Update(0.0f, nullptr);
        EXPECT_EQ(button->GetText(), Text(k.caption)) << k.place << " " << k.worked;
        EXPECT_EQ(bar->m_shown, k.barShown) << k.place << " " << k.worked;
        EXPECT_FLOAT_EQ(bar->GetProgress(), k.worked ? 40.0f : 0.0f);
    }
    // Place 5 has no case in the table, so the caption set just before survives the update.
    owner.placeType = 5;   // other places keep their caption
    button->SetText(L"Take");
    c.Update(0.0f, nullptr);
    EXPECT_EQ(button->GetText(), L"Take");
}

// At the city hall, an owned and worked post disables the button at half alpha. Clearing worked
// re-enables it at full alpha.
TEST_F(CarouselOwnerTest, CityHallDisablesTheButtonForTheHeldPost)
{
    AddJob(L"Mayor", 7, L"$100");
    owner.placeType = 4;
    CCarousel& c = MakeCarousel(1, &owner);
    CTicket* t = c.Tickets()[0];
    t->m_worked = 1;
    t->m_state = CTicket::kOwned;
    c.Update(0.0f, nullptr);
    EXPECT_EQ(button->GetEnable(), 0);
    EXPECT_FLOAT_EQ(button->GetAlpha(), 0.5f);
    t->m_worked = 0;
    c.Update(0.0f, nullptr);
    EXPECT_EQ(button->GetEnable(), 1);
    EXPECT_FLOAT_EQ(button->GetAlpha(), 1.0f);
}

// The course has 6 classes: 6 attended disables the button, while 5 and 2 leave it on. Going from
// 6 back to 2 shows that the state is worked out again on each update.
TEST_F(CarouselOwnerTest, FinishedCourseDisablesTheButton)
{
    items.push_back(std::make_unique<CTestCourse>(kCollegeCourses, 6));
    items.back()->m_itemId = 3;
    CCarousel& c = MakeCarousel(1, &owner);
    for (int attended : {5, 6, 2}) {
        Data().collegeClasses[3] = attended;
        c.Update(0.0f, nullptr);
        EXPECT_EQ(button->GetEnable(), attended == 6 ? 0 : 1) << attended;
        EXPECT_FLOAT_EQ(button->GetAlpha(), attended == 6 ? 0.5f : 1.0f) << attended;
    }
}

// An owner with no labels, bar or button must still let updates and drawing run. The row settles
// with card 1, the middle of three, as current.
TEST_F(CarouselOwnerTest, OwnerWithoutPartsIsLeftAlone)
{
    SCarouselOwner bare;
    bare.placeType = 9;
    CCarousel& c = MakeCarousel(3, &bare);
    for (int i = 0; i < 20; ++i) c.Update(0.02f, nullptr);
    c.ScrollCards();
    EXPECT_EQ(c.m_current, 1);
}

} // namespace
} // namespace carousel_test
