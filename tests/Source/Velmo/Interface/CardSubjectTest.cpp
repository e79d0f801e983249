// SPDX-License-Identifier: GPL-3.0-or-later
// Cards showing an offer that is no game object: everything the card shows and
// checks comes from the subject, with no player character installed; and a
// shipped offer's requirement against the player's flags as the game sets them.
#include <algorithm>
#include <functional>

#include "CarouselFixture.h"
#include "FakeCardSubject.h"
#include "ItemCatalogue.h"
#include "OfferSteps.h"
#include "Thing.h"

namespace carousel_test {
namespace {

// A course offer that is no game object either.
class CFakeCourse : public rwtest::CFakeCardSubject, public ICourseCard {
public:
    ECourseTable CourseTable() const override { return kSportClasses; }
    int LessonCount() const override { return lessons; }
    int Attendance() const override { return attended; }
    // With four lessons and three attended, as the last case of
    // JobAndCourseStateComesFromTheSubject sets them, the card's bar reads 3 / 4 = 75.
    int lessons = 4, attended = 0;
};

// Each test builds its row through Show, which replaces the fixture's carousel, so a reference
// from an earlier Show must not be used after the next one.
class CardSubjectTest : public CarouselTest {
protected:
    void SetUp() override
    {
        CarouselTest::SetUp();
        // The base SetUp installs a character, and clearing the global afterwards makes any card
        // code that reached for the player meet null; the requirement test installs it again in
        // one of its rows.
        g_pPersonage = nullptr;   // the cards must not need the player character
    }
    // Builds a new carousel on the offer layout at the fixture's row height; assigning the
    // unique_ptr destroys the previous carousel and its cards first.
    CCarousel& Show(std::vector<ICardSubject*> subjects, SCarouselOwner* owner = nullptr)
    {
        carousel = std::make_unique<CCarousel>(core.get(), owner);
        carousel->Load(CCarousel::kOfferLayout, subjects, kRow);
        return *carousel;
    }
};

TEST_F(CardSubjectTest, TheCardShowsTheSubjectsTextsAndIcon)
{
    // price, iconFile and iconName are given to the subject; lower and icon are the expected lower
    // label text and the icon's model file.
    struct Case {
        const wchar_t *price, *iconFile, *iconName;
        std::wstring lower, icon;
    } cases[] = {
        {L"$1200", L"", L"", CVelmo::FormatBigNumber(L"$1200"), L"Vm_ticket_01.QELM"},   // the layout's icon stays
        {L"", L"", L"ico_job_waiter", L"", L"Vm_ico_01.QELM"},   // no price; the default icon file
        {L"$90", L"Vm_ticket_01.QELM", L"ticket_ico_def", CVelmo::FormatBigNumber(L"$90"), L"Vm_ticket_01.QELM"},
    };
    for (const Case& k : cases) {
        rwtest::CFakeCardSubject offer;
        offer.id = 3;
        offer.name = L"Lantern";
        offer.price = k.price;
        offer.iconFile = k.iconFile;
        offer.iconName = k.iconName;
        CCarousel& c = Show({&offer});
        ASSERT_EQ(c.Count(), 1);
        CTicket* t = c.Tickets()[0];
        // The card and its subject point at each other: the card keeps the subject, and loading
        // writes the card into the subject's ticket field.
        EXPECT_EQ(t->m_subject, &offer);
        EXPECT_EQ(offer.ticket, t);
        EXPECT_EQ(t->m_labelUp->GetText(), L"Lantern");
        EXPECT_EQ(t->m_title, L"Lantern");
        // The lower label holds the price passed through FormatBigNumber, and stays empty when the
        // subject has no price.
        EXPECT_EQ(t->m_labelDown->GetText(), k.lower) << k.price;
        ASSERT_NE(t->m_icon, nullptr) << k.iconName;
        EXPECT_EQ(t->m_icon->GetModelFile(), k.icon) << k.iconName;
        t->RenderBody();   // draws with the parts it read
        t->RenderTitle();
        // The carousel is destroyed while offer is still alive, so no card outlives the subject it
        // points to.
        carousel.reset();
    }
}

// A real offer's requirement checked against the player's flags as the game writes them: the
// photo assistant's job asks for a camera, which the supermarket's camera grants once bought.
TEST_F(CardSubjectTest, RequirementsAreCheckedAgainstThePlayersFlags)
{
    std::vector<std::unique_ptr<CItem>> jobs, things;
    // The exact count of 42 pins the employment catalogue; the supermarket only has to yield at
    // least one good.
    ASSERT_EQ(LoadGoods(jobs, L"Data\\Velmo\\XMLs\\Stuff\\EmploymentCenter.xml", std::make_unique<CJob>(), core.get()),
              42);
    ASSERT_GT(LoadGoods(things, L"Data\\Velmo\\XMLs\\Stuff\\Supermarket.xml", std::make_unique<CThing>(), core.get()),
              0);
    // The job is found by its requirement list being exactly the one name, not by its place in the
    // catalogue.
    const auto job = std::find_if(jobs.begin(), jobs.end(), [](const auto& j) {
        return j->m_requirements == std::vector<std::wstring>{L"PhotoCamera"};
    });
    // The camera is the thing whose satisfied requirement is that name, so buying it is what
    // grants the flag.
    const auto camera = std::find_if(things.begin(), things.end(),
                                     [](const auto& t) { return t->m_satisfiedReq == L"PhotoCamera"; });
    ASSERT_NE(job, jobs.end());
    ASSERT_NE(camera, things.end());
    // The rows run in order and their changes add up: the third row's flag is written onto the
    // player that the second row installed.
    struct SCardRequirementRow {
        const char* what;
        std::function<void()> reach;
        int expected;
    } rows[] = {
        {"no player: left as it was", [] {}, CTicket::kAvailable},
        {"a new player without a camera", [&] { g_pPersonage = personage.get(); }, CTicket::kUnqualified},
        {"the camera bought", [&] { ASSERT_EQ(AddSatisfiedReqFlag(**camera), EReqFlag::Written); },
         CTicket::kAvailable},
    };
    for (const SCardRequirementRow& row : rows) {
        SCOPED_TRACE(row.what);
        // reach runs before Show, so each card is built under the state the row has just made.
        row.reach();
        CCarousel& c = Show({job->get()});
        CTicket* t = c.Tickets()[0];
        // A freshly loaded card starts available whatever the flags are; only
        // UpdateRequirementState moves it, and with no player it leaves it as it was.
        ASSERT_EQ(t->m_state, CTicket::kAvailable);
        t->UpdateRequirementState(1);
        EXPECT_EQ(t->m_state, row.expected);
        carousel.reset();
    }
}

TEST_F(CardSubjectTest, JobAndCourseStateComesFromTheSubject)
{
    // job is the fake subject's job state; startState is forced onto the card before the update,
    // and worked, state, row and bar are what it must show afterwards.
    struct Case {
        const char* what;
        SJobCardState job;
        int startState, worked, state, row;
        float bar;
    } cases[] = {
        {"no job", {}, CTicket::kOwned, 0, CTicket::kOwned, CTicket::kRowGreen, 0.0f},
        {"held gold job", {1, 1, 1, 1, 1, 20.0f}, CTicket::kAvailable, 1, CTicket::kOwned, CTicket::kRowGoldGreen,
         20.0f},
        {"left, experience kept", {1, 0, 1, 1, 0, 35.0f}, CTicket::kOwned, 1, CTicket::kAvailable,
         CTicket::kRowPlain, 35.0f},
        {"never worked", {1, 0, 1, 1, 0, 0.0f}, CTicket::kOwned, 0, CTicket::kAvailable, CTicket::kRowPlain, 0.0f},
        {"grants nothing: not followed", {1, 0, 0, 1, 1, 50.0f}, CTicket::kAvailable, 0, CTicket::kAvailable,
         CTicket::kRowPlain, 50.0f},
        {"no player: not followed", {1, 1, 1, 0, 0, 0.0f}, CTicket::kUnqualified, 0, CTicket::kUnqualified,
         CTicket::kRowGoldRed, 0.0f},
    };
    for (const Case& k : cases) {
        rwtest::CFakeCardSubject offer;
        offer.id = 5;
        offer.job = k.job;
        CCarousel& c = Show({&offer});
        CTicket* t = c.Tickets()[0];
        // Forcing the start state shows which cases UpdateJobState overwrites and which it leaves
        // alone: the no-player case starts and ends unqualified.
        t->m_state = k.startState;
        t->UpdateJobState();
        t->UpdateJobBar();
        EXPECT_EQ(t->m_worked, k.worked) << k.what;
        EXPECT_EQ(t->m_state, k.state) << k.what;
        // The background row follows the state and the gold mark: the held gold job gives gold
        // green, and the unqualified gold case gives gold red.
        EXPECT_EQ(t->BackgroundRow(), k.row) << k.what;
        // The bar takes the subject's value even when the job is not followed, as the case that
        // grants nothing shows with 50.
        EXPECT_FLOAT_EQ(t->m_bar->GetProgress(), k.bar) << k.what;
        carousel.reset();
    }

    // A course subject carries no job state: UpdateJobBar alone reads attendance over lessons, so
    // 3 of 4 gives 75, and it marks the card worked and owned.
    CFakeCourse course;
    course.attended = 3;
    CCarousel& c = Show({&course});
    CTicket* t = c.Tickets()[0];
    t->UpdateJobBar();
    EXPECT_EQ(t->m_worked, 1);
    EXPECT_EQ(t->m_state, CTicket::kOwned);
    EXPECT_FLOAT_EQ(t->m_bar->GetProgress(), 75.0f);
}

TEST_F(CardSubjectTest, ClickHintDescriptionAndPreviewReachTheSubject)
{
    // Nine offers put the middle card at index 4, which is why the first frame reports offer 4's
    // description.
    rwtest::CFakeCardSubject offers[9];
    std::vector<ICardSubject*> row;
    for (int i = 0; i < 9; ++i) {
        row.push_back(&offers[i]);
        offers[i].id = i;
        offers[i].name = L"Offer " + std::to_wstring(i);
        offers[i].description = L"About offer " + std::to_wstring(i);
    }
    // Only offer 6 has a click sound, so the count of that sound measures the single click.
    offers[6].clickSound = L"Kartochka";
    SCarouselOwner owner;
    auto description = std::make_unique<qelgame::CGUILabel>(core.get());
    // The owner's description label receives the description of the card the row reports as
    // current.
    owner.descriptionLabel = description.get();
    CCarousel& c = Show(row, &owner);

    Frame();
    EXPECT_EQ(description->GetText(), L"About offer 4");   // the middle card is reported

    // The position is read after the first frame, once the cards have been placed.
    const float x6 = c.Tickets()[6]->m_position.x;
    MoveToPoint(x6, kRow);
    Frame();
    ASSERT_EQ(offers[6].hintPanels.size(), 1u);
    EXPECT_EQ(offers[6].hintPanels[0], hint.get());
    // The shared hint panel is handed only to the hovered subject, and the middle card gets none.
    EXPECT_TRUE(offers[4].hintPanels.empty());
    Button(true);
    Frame();
    Button(false);
    Frame();
    EXPECT_EQ(Played("Kartochka"), 1u);
    // 400 frames of 0.02 s give the row time to bring card 6 to the middle.
    Frames(400);
    EXPECT_EQ(c.m_current, 6);
    EXPECT_EQ(description->GetText(), L"About offer 6");

    // Loading and unloading once reaches the preview of every subject, each exactly once, not only
    // those near the middle.
    c.LoadTickets(1);
    c.UnLoadTickets(1);
    for (const rwtest::CFakeCardSubject& offer : offers) {
        EXPECT_EQ(offer.previewLoads, 1);
        EXPECT_EQ(offer.previewUnloads, 1);
    }
}

} // namespace
} // namespace carousel_test
