// SPDX-License-Identifier: GPL-3.0-or-later
// The tutorial's hints inside the places: each points its arrow into the
// button it asks for and keeps its box off that button and off the other
// buttons of the window (the home's panel, the work popup, the shift window),
// over the shipped hint menu and layouts.
#include "DoYouWantWorkWin.h"
#include "Game.h"
#include "HintAim.h"
#include "HintMenuSlot.h"
#include "Carousel.h"
#include "HomeFixture.h"
#include "PlaceTutorial.h"
#include "PlaceStatusBars.h"
#include "Ticket.h"
#include "TutorialPlay.h"
#include "TutorialHints.h"
#include "UniHint.h"
#include "VelmoRegistry.h"
#include "qelgame/StaticObject3D.h"
#include "JobBoard.h"
#include "WorkingWin.h"

namespace home_test {

class TutorialAim : public HomeTest {
protected:
    void SetUp() override
    {
        HomeTest::SetUp();
        personage->ResetData();   // a new user's character: the tutorial not begun
        tutorial = std::make_unique<rwtest::CTutorialPlay>(core.get());
        hints = tutorial->Menu();
        g_placeTutorial.showNextHint = [](const qelmath::Vec3& p, int a, int b, int c) {
            g_TutorialHints.ShowNextHint(p.x, p.y, p.z, a, b, c);
        };
        g_placeTutorial.showNextHintAt = [](float l, float b, float r, float t,
                                            std::span<const hintplace::SRect> keepFree) {
            g_TutorialHints.ShowNextHintAt(l, b, r, t, keepFree);
        };
        g_placeTutorial.isBusy = [] { return g_TutorialHints.IsBusy() != 0; };
    }
    void TearDown() override
    {
        g_placeTutorial = {};
        tutorial.reset();
        CPlaceInterface::ReleaseObjects();   // the bars a case loaded hold this test's core
        HomeTest::TearDown();
    }
    // Frames until the next chain hint is up (its box placed).
    bool WaitForHint()
    {
        for (int i = 0; i < 300 && !g_TutorialHints.IsBusy(); ++i) Frame();
        Frames(2);
        return g_TutorialHints.IsBusy() != 0;
    }
    // Into a place through the curtain until the next chain hint is up, the
    // place screen drawn each frame as the game draws it (its drawing hides the
    // labels that the offer's panel replaces).
    CPlaceInterface* EnterUntilHint(CPlace* place)
    {
        EXPECT_TRUE(place->EnterAtTheDoor());
        for (int i = 0; i < 400 && !g_TutorialHints.IsBusy(); ++i) {
            if (place->m_pPlaceInterface && !place->m_closed) place->m_pPlaceInterface->Render();
            Frame();
        }
        Frames(2);
        return g_TutorialHints.IsBusy() ? place->m_pPlaceInterface : nullptr;
    }
    // Leaves the open places, then closes the hint and lets it fade out, so that
    // the next hint comes at its own step into an empty hint menu.
    void LeaveAndCloseHint()
    {
        for (const auto& open : places)
            if (!open->m_closed) open->OnLeave();
        g_TutorialHints.FinishHint();
        for (int i = 0; i < 100 && !hints->GetQueue().empty(); ++i) g_TutorialHints.Update(0.05f, nullptr);
    }
    void PlayTutorialTo(int step)
    {
        tutorial->PlayTo(step, [this] { Frame(); }, [this](const qelgame::CGUIBaseObject& ok) { Click(&ok); });
    }
    // Her first job, taken at the tutorial's job step from the employment centre's first card: the
    // janitor's at the car showroom.
    void TakeTheFirstJob()
    {
        constexpr int kJobStep = 11, kJanitor = 0, kCarDealer = 19;
        PlayTutorialTo(kJobStep);
        const rwtest::CJobBoard jobs(core.get());
        ASSERT_EQ(jobs.Take(kJanitor), 1);
        DeleteMessageBoxes();
        ASSERT_EQ(Fields().JobSlot(0), kCarDealer);
    }
    std::unique_ptr<rwtest::CTutorialPlay> tutorial;
    CHintMenu* hints = nullptr;
};

// The home's hints: the way out, then the bed, each box off all seven buttons.
TEST_F(TutorialAim, TheHomesHintsPointAtTheWayOutAndAtSleep)
{
    const struct {
        int step;
        CHomeInterface::EButton button;
        const char* what;
    } cases[] = {{0, CHomeInterface::kExit, "to the city"}, {8, CHomeInterface::kSleep, "sleep"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlayTutorialTo(c.step);
        ASSERT_EQ(Data().tutorialStep, c.step);
        CHomeInterface* home = EnterHome();
        ASSERT_NE(home, nullptr);
        ASSERT_TRUE(WaitForHint());
        EXPECT_EQ(Data().tutorialStep, c.step + 1);
        std::vector<rwtest::SRect> buttons;
        for (int b = 0; b < CHomeInterface::kButtonCount; ++b)
            buttons.push_back(rwtest::RectOf(home->Button(static_cast<CHomeInterface::EButton>(b))));
        EXPECT_TRUE(rwtest::HintAimsAt(*hints, rwtest::RectOf(home->Button(c.button)), buttons));
        LeaveAndCloseHint();
    }
}

// The home shows its hint only once its panel has slid in and only at its two tutorial steps.
TEST_F(TutorialAim, TheHomesHintWaitsForItsPanelAndItsStep)
{
    const struct {
        int step;
        bool panelIn;
        bool hint;
    } rows[] = {{5, true, false}, {8, false, false}, {8, true, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "step " << row.step << (row.panelIn ? ", panel in" : ", panel sliding"));
        PlayTutorialTo(row.step);
        ASSERT_EQ(Data().tutorialStep, row.step);
        Data().homeType = 1;
        CPlace* place = MakePlace(1);
        for (int i = 0; i < 300 && g_blind->m_active; ++i) Frame();
        ASSERT_TRUE(place->EnterAtTheDoor());
        for (int i = 0; i < 300 && !(place->m_pHomeInterface && place->m_pHomeInterface->GetVisible()); ++i) Frame();
        ASSERT_NE(place->m_pHomeInterface, nullptr);
        Frame();
        if (row.panelIn) {
            qelgame::CGUIBaseObject* sleep = place->m_pHomeInterface->Button(CHomeInterface::kSleep);
            float z = 0.0f;
            for (int i = 0; i < 300 && (i == 0 || sleep->GetPosition3D().z != z); ++i) {
                z = sleep->GetPosition3D().z;
                Frame();
            }
            Frames(2);
        }
        EXPECT_EQ(g_TutorialHints.IsBusy() != 0, row.hint);
        LeaveAndCloseHint();
    }
}

// A place's hints: at the first purchase the offer's card (the cards, then the
// offer in view), then the money; at the city hall TAKE THE JOB. Each box off
// every button of the screen (the buy button, the way out, - and +) and off
// what the hint explains: the offer's name, price and description above the cards.
TEST_F(TutorialAim, ThePlaceHintsPointAtTheCardTheMoneyAndTakeTheJob)
{
    constexpr int kCityHall = 4, kCafe = 5;
    CPlaceInterface::LoadBars(core.get());   // the money the third hint points at
    const struct {
        int type, step;
        const char* what;
    } cases[] = {{kCafe, 3, "the cards"}, {kCafe, 4, "the offer in the middle"}, {kCafe, 5, "the money"},
                 {kCityHall, 10, "take the job"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlayTutorialTo(c.step);
        ASSERT_EQ(Data().tutorialStep, c.step);
        CPlaceInterface* screen = EnterUntilHint(MakePlace(c.type));
        ASSERT_NE(screen, nullptr) << "no hint";
        EXPECT_EQ(Data().tutorialStep, c.step + 1);
        rwtest::SRect target{};
        if (c.type == kCityHall) target = rwtest::RectOf(screen->Child(L"BOk"));
        else if (c.step == 5) target = rwtest::RectOf(CPlaceStatusBars::Shared().Money());
        else {
            qelmath::Vec3 low, high;
            screen->Carousel()->CurrentTicket()->CurrentBackground()->GetAABBox(low, high, 1);
            target = {low.x, low.z, high.x, high.z};
        }
        std::vector<rwtest::SRect> keepFree;
        for (const wchar_t* name : {L"BOk", L"BCancel", L"BMinus", L"BPlus", L"LTitle", L"LDescr"}) {
            ASSERT_NE(screen->Child(name), nullptr) << "no control";
            keepFree.push_back(rwtest::RectOf(screen->Child(name)));
        }
        // The offer's panel: its name, price and description as each line's text stands.
        ASSERT_NE(g_pPlaceUniHint, nullptr);
        size_t lines = 0;
        for (size_t i = 0; i < g_pPlaceUniHint->Lines().size(); ++i) {
            rwtest::SRect r{};
            if (g_pPlaceUniHint->LineRect(i, r[0], r[1], r[2], r[3])) keepFree.push_back(r), ++lines;
        }
        EXPECT_GE(lines, 2u) << "the offer's name and price";
        EXPECT_TRUE(rwtest::HintAimsAt(*hints, target, keepFree));
        LeaveAndCloseHint();
    }
}

// What stopped the scripted first day: a hint box lying over the cafe's EXIT was
// closed with its OK, and the same click left the cafe. The click is the box's.
TEST_F(TutorialAim, ClosingAHintOverTheCafesExitKeepsTheCafeOpen)
{
    constexpr int kCafe = 5;
    PlayTutorialTo(7);   // the purchase's hints are over
    Fields().TutorialGate(0) = 1;   // EXIT works
    CPlace* cafe = MakePlace(kCafe);
    CPlaceInterface* screen = Enter(cafe);
    ASSERT_NE(screen, nullptr);
    const qelgame::CGUIBaseObject* exit = screen->Child(L"BCancel");
    const qelgame::CGUIBaseObject* ok = hints->GetMessageBox()->GetChild(L"BOk");
    ASSERT_NE(exit, nullptr);
    ASSERT_NE(ok, nullptr);
    // A box centred on the origin, then moved so that its OK lies on EXIT's middle.
    ASSERT_TRUE(g_TutorialHints.ShowHintByKey(L"t_hint_kafe", 0.0f, 200.0f, 0.0f));
    const rwtest::SRect okAt = rwtest::RectOf(ok), exitAt = rwtest::RectOf(exit);
    g_TutorialHints.FinishHint();
    for (int i = 0; i < 100 && !hints->GetQueue().empty(); ++i) g_TutorialHints.Update(0.05f, nullptr);
    ASSERT_TRUE(g_TutorialHints.ShowHintByKey(L"t_hint_kafe", (exitAt[0] + exitAt[2] - okAt[0] - okAt[2]) / 2.0f,
                                              200.0f, (exitAt[1] + exitAt[3] - okAt[1] - okAt[3]) / 2.0f));
    Frames(2);
    Click(ok);
    EXPECT_FALSE(g_TutorialHints.IsBusy()) << "the OK closed the hint";
    Frames(200);
    EXPECT_FALSE(cafe->m_closed) << "the cafe stays";
    EXPECT_TRUE(screen->GetVisible());
}

// The work popup shows its hint only once it has slid in and only at its tutorial step.
TEST_F(TutorialAim, TheWorkPopupsHintWaitsForItsSlideAndItsStep)
{
    constexpr int kCarDealer = 19;
    ASSERT_NO_FATAL_FAILURE(TakeTheFirstJob());
    const struct {
        int step;
        bool slidIn, hint;
    } rows[] = {{13, true, false}, {14, false, false}, {14, true, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "step " << row.step << (row.slidIn ? ", slid in" : ", sliding"));
        PlayTutorialTo(row.step);
        ASSERT_EQ(Data().tutorialStep, row.step);
        CPlace* dealer = MakePlace(kCarDealer);
        for (int i = 0; i < 300 && g_blind->m_active; ++i) Frame();
        ASSERT_TRUE(dealer->EnterAtTheDoor());
        CDoYouWantWorkWin* popup = nullptr;
        for (int i = 0; i < 300 && !(popup && popup->GetVisible()); ++i) {
            Frame();
            popup = dealer->m_pPlaceInterface ? dealer->m_pPlaceInterface->Work().Popup() : nullptr;
        }
        ASSERT_TRUE(popup && popup->GetVisible());
        Frame();
        ASSERT_NE(popup->Slide().GetState(), CManipulator::kAtEnd) << "still sliding in";
        for (int i = 0; row.slidIn && i < 300 && popup->Slide().GetState() != CManipulator::kAtEnd; ++i) Frame();
        if (row.slidIn) Frames(2);
        EXPECT_EQ(g_TutorialHints.IsBusy() != 0, row.hint);
        LeaveAndCloseHint();
    }
}

// The work popup asks for WORK and the shift window for a shift: the arrow on
// the WORK button, the box off the window's other buttons (and the popup's
// pictures of both choices) and, in the shift
// window, off the title, the job, the wage and the bonus with their values.
TEST_F(TutorialAim, TheWorkHintsPointAtWorkAndLeaveTheOtherButtonsFree)
{
    constexpr int kCarDealer = 19;
    ASSERT_NO_FATAL_FAILURE(TakeTheFirstJob());
    PlayTutorialTo(14);
    CPlace* dealer = MakePlace(kCarDealer);
    Enter(dealer);
    CDoYouWantWorkWin* popup = dealer->m_pPlaceInterface ? dealer->m_pPlaceInterface->Work().Popup() : nullptr;
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->GetVisible());
    ASSERT_TRUE(WaitForHint());
    EXPECT_EQ(Data().tutorialStep, 15);
    std::vector<rwtest::SRect> choices = {rwtest::RectOf(popup->Button(CDoYouWantWorkWin::kBDoSomethingElse)),
                                          rwtest::RectOf(popup->Button(CDoYouWantWorkWin::kBExit))};
    for (const wchar_t* picture : {L"WorkIco", L"DontWorkIco"}) {
        ASSERT_NE(popup->GetChild(picture), nullptr);
        choices.push_back(rwtest::RectOf(popup->GetChild(picture)));
    }
    EXPECT_TRUE(rwtest::HintAimsAt(*hints, rwtest::RectOf(popup->Button(CDoYouWantWorkWin::kBWork)), choices));
    g_TutorialHints.FinishHint();
    for (int i = 0; i < 100 && !hints->GetQueue().empty(); ++i) g_TutorialHints.Update(0.05f, nullptr);
    Click(popup->Button(CDoYouWantWorkWin::kBWork));
    CWorkingWin* shift = dealer->m_pPlaceInterface->Work().Shift();
    ASSERT_NE(shift, nullptr);
    ASSERT_TRUE(WaitForHint());
    EXPECT_EQ(Data().tutorialStep, 16);
    std::vector<rwtest::SRect> keepFree = {rwtest::RectOf(shift->BackButton())};
    for (int l = 0; l < CWorkingWin::kLabelCount; ++l)
        keepFree.push_back(rwtest::RectOf(shift->Label(static_cast<CWorkingWin::ELabel>(l))));
    EXPECT_TRUE(rwtest::HintAimsAt(*hints, rwtest::RectOf(shift->WorkButton()), keepFree));
}

} // namespace home_test
