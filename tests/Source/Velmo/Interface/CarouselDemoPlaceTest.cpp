// SPDX-License-Identifier: GPL-3.0-or-later
// The demo place: the circus's authored shows in a carousel, dragged and
// clicked with a scripted mouse, and the chosen show bought as the place
// screen's action button does it (the current card's offer is used).
#include "ItemCatalogue.h"
#include "KeptSave.h"
#include "CarouselFixture.h"
#include "MessageBoxQueue.h"
#include "SoaringDigits.h"
#include "qelgame/GUILabel.h"

namespace carousel_test {
namespace {

class DemoPlaceTest : public CarouselTest {
protected:
    void SetUp() override
    {
        CarouselTest::SetUp();
        CMessageBox::SetCore(core.get());
        // Her character at the third level's start: a couple of hundred to spend, no charm yet.
        ASSERT_EQ(rwtest::PlayKeptSave(*personage, "playthrough/level03.vlm", 0), 1);
        ASSERT_EQ(personage->HasFlagByName(L"Charm50"), 0);
        std::vector<std::unique_ptr<CItem>> loaded;
        ASSERT_GE(LoadGoods(loaded, L"Data\\Velmo\\XMLs\\Stuff\\Circus.xml", std::make_unique<CArticle>(), core.get()),
                  4);
        for (auto& item : loaded) items.push_back(std::move(item));
        nameLabel = std::make_unique<qelgame::CGUILabel>(core.get());
        owner.nameLabel = nameLabel.get();
        owner.placeType = 13;
        carousel = std::make_unique<CCarousel>(core.get(), &owner);
        carousel->Load(CCarousel::kOfferLayout, ItemPointers(), kRow);
        carousel->ResetMotion();
        // The place opens: every card is checked against the player.
        for (CTicket* t : carousel->Tickets()) t->UpdateRequirementState(0);
    }
    void TearDown() override
    {
        DeleteMessageBoxes();
        g_soaringDigits.Clear();
        CMessageBox::ClearCore();
        CarouselTest::TearDown();
    }
    // One frame of the place: the carousel's update and its drawing.
    void PlaceFrame(float dt = 0.02f)
    {
        Frame(dt);
        carousel->ScrollCards();
    }
    // The place screen's action button: use the current card's offer.
    // The card of the show with that ItemID.
    int CardOf(int itemId) const
    {
        for (int i = 0; i < carousel->Count(); ++i)
            if (carousel->Tickets()[i]->m_subject->ItemID() == itemId) return i;
        ADD_FAILURE() << "no show " << itemId;
        return 0;
    }
    int PressTake()
    {
        CTicket* current = carousel->CurrentTicket();
        CItem* item = current ? ItemOf(current->m_subject) : nullptr;
        return item ? item->Use() : 0;
    }

    SCarouselOwner owner;
    std::unique_ptr<qelgame::CGUILabel> nameLabel;
};

TEST_F(DemoPlaceTest, DragSelectAndBuyAShow)
{
    CCarousel& c = *carousel;
    const int acrobats = CardOf(1), animals = CardOf(2);   // animals need charm
    for (int i = 0; i < c.Count(); ++i) EXPECT_NE(c.Tickets()[i]->m_icon, nullptr) << i;   // authored icons
    EXPECT_EQ(c.Tickets()[animals]->m_state, CTicket::kUnqualified);
    EXPECT_EQ(c.Tickets()[animals]->CurrentBackground(), c.Tickets()[animals]->Background(CTicket::kRowRed, 0));
    EXPECT_EQ(c.Tickets()[acrobats]->m_state, CTicket::kAvailable);
    PlaceFrame();
    const int start = c.m_current;
    ASSERT_EQ(start, c.Count() / 2);
    EXPECT_EQ(nameLabel->GetText(), items[start]->m_name);

    // Drag the row right: the first shows come toward the middle.
    MoveToPoint(c.Tickets()[start]->m_position.x, kRow);
    PlaceFrame();
    Button(true);
    PlaceFrame();
    for (int k = 1; k <= 12; ++k) {
        MoveToPoint(c.Tickets()[start]->m_position.x + 100.0f, kRow);
        PlaceFrame();
    }
    Button(false);
    PlaceFrame();
    EXPECT_EQ(c.m_selection, -1);
    for (int i = 0; i < 300; ++i) PlaceFrame();
    EXPECT_LT(c.m_current, start);

    // Click the acrobats and let the row bring them to the middle.
    MoveToPoint(c.Tickets()[acrobats]->m_position.x, kRow);
    PlaceFrame();
    Button(true);
    PlaceFrame();
    Button(false);
    PlaceFrame();
    for (int i = 0; i < 300; ++i) PlaceFrame();
    ASSERT_EQ(c.m_current, acrobats);
    EXPECT_EQ(nameLabel->GetText(), items[acrobats]->m_name);

    // Buy them: money through the character, no day time for a plain show.
    const int cost = static_cast<CArticle*>(items[acrobats].get())->Cost();
    ASSERT_EQ(cost, 30);
    const int32_t money = Data().money;
    const float day = Data().dayTimeLeft;
    EXPECT_EQ(PressTake(), 1);
    EXPECT_EQ(Data().money, money - 30);
    EXPECT_FLOAT_EQ(Data().dayTimeLeft, day);

    // At the end of the day the same purchase is refused and takes nothing.
    personage->ChangeNeeds(-Data().dayTimeLeft, 0.0f, 0.0f, 0.0f);   // the day's hours spent
    ASSERT_EQ(Data().dayTimeLeft, 0.0f);
    EXPECT_EQ(PressTake(), 0);
    EXPECT_EQ(Data().money, money - 30);
}

TEST_F(DemoPlaceTest, MeetingTheRequirementLightsTheCardAndFreesIt)
{
    CCarousel& c = *carousel;
    const int animals = CardOf(2), gala = CardOf(3);
    PlaceFrame();
    ASSERT_LT(personage->SetFlagByName(L"Charm50"), kFlagSlots);   // as her charm reaching 50 sets it
    for (CTicket* t : c.Tickets()) t->UpdateRequirementState(0);
    ASSERT_TRUE(c.IsChangeQueued());
    for (int i = 0; i < 400 && c.Tickets()[animals]->m_newlyQualified; ++i) PlaceFrame();
    EXPECT_EQ(c.Tickets()[animals]->m_state, CTicket::kAvailable);
    EXPECT_NE(c.Tickets()[animals]->m_firework, nullptr);
    EXPECT_EQ(c.Tickets()[gala]->m_state, CTicket::kUnqualified);   // needs two flags
    EXPECT_EQ(Played("Vm_Salyut"), 1u);
}

TEST_F(DemoPlaceTest, TakingAJobTurnsItsCardGreenWithItsBar)
{
    items.clear();
    std::vector<std::unique_ptr<CItem>> jobs;
    ASSERT_EQ(LoadGoods(jobs, L"Data\\Velmo\\XMLs\\Stuff\\EmploymentCenter.xml", std::make_unique<CJob>(),
                        core.get()),
              42);
    for (auto& job : jobs) items.push_back(std::move(job));
    carousel->Load(CCarousel::kOfferLayout, ItemPointers(), kRow);
    CCarousel& c = *carousel;
    personage = std::make_unique<CPersonage>(nullptr, nullptr);   // a new player's: no job worked yet
    g_pPersonage = personage.get();
    for (auto& open : Data().placeOpen) open = 1;
    int goldCards = 0;
    for (CTicket* t : c.Tickets()) {
        t->UpdateRequirementState(0);
        t->UpdateJobBar();
        t->UpdateJobState();
        goldCards += t->IsGoldJob();
    }
    EXPECT_GT(goldCards, 0);
    CTicket* janitor = c.Tickets()[0];
    ASSERT_EQ(janitor->m_subject->ItemID(), 0);
    ASSERT_EQ(janitor->m_state, CTicket::kAvailable);   // no requirements
    EXPECT_EQ(janitor->m_worked, 0);

    c.MoveTo(0);
    for (int i = 0; i < 300; ++i) PlaceFrame();
    ASSERT_EQ(c.m_current, 0);
    EXPECT_EQ(PressTake(), 1);
    EXPECT_EQ(Data().currentJob, 0);
    EXPECT_EQ(janitor->m_state, CTicket::kOwned);
    EXPECT_EQ(janitor->CurrentBackground(), janitor->Background(CTicket::kRowGreen, janitor->m_look));
    EXPECT_EQ(janitor->m_worked, 1);   // its bar shows in place of the wage
    // Checked again when the place opens next, the held job stays owned.
    janitor->UpdateJobState();
    EXPECT_EQ(janitor->m_state, CTicket::kOwned);
    EXPECT_EQ(PressTake(), 0);   // already held
}

} // namespace
} // namespace carousel_test
