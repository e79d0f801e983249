// SPDX-License-Identifier: GPL-3.0-or-later
// The work road through the place screen: a job holder entering the place
// where the character works is asked by the work-or-not popup, works a shift
// in the work shift window, is asked again on the way back, and shops with
// "something else"; at the office the shift window opens at once.
#include <filesystem>

#include "DoYouWantWorkWin.h"
#include "Job.h"
#include "JobBoard.h"
#include "PlacesFixture.h"
#include "TutorialPlay.h"
#include "qelcore/DrawnControls.h"
#include "qelcore/RenderSystem.h"
#include "WorkingWin.h"
#include "qelgame/GUIButton.h"
#include "qelgame/GUILabel.h"

namespace places_test {

class PlaceWork : public PlaceTest {
protected:
    // A new player whose tutorial was played to its job step, hint by hint, where she took the
    // employment centre's first job from its card: the janitor's at the car showroom.
    void HoldTheFirstJob()
    {
        constexpr int kJobStep = 11, kJanitor = 0;
        NewCharacter();
        rwtest::CTutorialPlay(core.get()).PlayTo(kJobStep, *cursor);
        const rwtest::CJobBoard jobs(core.get());
        ASSERT_EQ(jobs.Take(kJanitor), 1);
        wage = jobs.Job(kJanitor)->m_wage;
        DeleteMessageBoxes();
        Fields().OpenAllGates();
    }
    // The scripted player as she stood before her last business shift: she owns a business at the office.
    void HoldTheOfficeJob()
    {
        const std::filesystem::path save = std::filesystem::path(RW_SOURCE_DIR) / "tests/data/playthrough/career-business.vlm";
        ASSERT_EQ(personage->LoadFromFile(save.wstring(), 0), 1);
        ASSERT_EQ(Fields().JobPlaceType(), 20);
    }
    int wage = 0;
};

TEST_F(PlaceWork, AJobHoldersVisitAsksTheQuestionThenWorksAndShops)
{
    HoldTheFirstJob();
    ASSERT_EQ(Fields().JobPlaceType(), 19);
    const int money = Data().money;
    CPlace* dealer = MakePlace(19);
    CPlaceInterface* screen = Enter(dealer);
    ASSERT_NE(screen, nullptr);
    CDoYouWantWorkWin* popup = screen->Work().Popup();
    CWorkingWin* shift = screen->Work().Shift();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(shift, nullptr);
    EXPECT_TRUE(popup->GetVisible());
    EXPECT_FALSE(screen->GetVisible());
    EXPECT_EQ(Fields().VisitState(19), 0) << "a workplace visit is not counted";
    EXPECT_EQ(popup->ShownPlaceIcon(), popup->GetChild(L"mag_tachki"));

    Click(popup->Button(CDoYouWantWorkWin::kBWork));
    Frames(40);
    EXPECT_FALSE(popup->GetVisible());
    ASSERT_TRUE(shift->GetVisible());
    Click(shift->WorkButton());
    EXPECT_EQ(Data().money, money + wage);
    EXPECT_FLOAT_EQ(Data().jobExperience[0], 10.0f);

    Click(shift->BackButton());
    Frames(40);
    EXPECT_FALSE(shift->GetVisible());
    ASSERT_TRUE(popup->GetVisible()) << "asked again";
    Click(popup->Button(CDoYouWantWorkWin::kBDoSomethingElse));
    Frames(40);
    EXPECT_FALSE(popup->GetVisible());
    EXPECT_TRUE(screen->GetVisible()) << "the place's own offers";
}

TEST_F(PlaceWork, AtTheOfficeTheShiftWindowOpensAtOnce)
{
    HoldTheOfficeJob();
    CPlaceInterface* screen = Enter(MakePlace(20));
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->Work().Shift()->GetVisible());
    EXPECT_FALSE(screen->Work().Popup()->GetVisible());
    EXPECT_EQ(screen->Work().Popup()->ShownPlaceIcon(), nullptr);
}

// The shift window is drawn only once an update has seen it shown: in the frame the curtain opens
// the office it is visible but not drawn (its slide not set yet), from the next frame on it is.
TEST_F(PlaceWork, TheShiftWindowIsDrawnOnlyOnceAnUpdateHasSeenItShown)
{
    HoldTheOfficeJob();
    CPlace* office = MakePlace(20);
    ASSERT_TRUE(office->EnterAtTheDoor());   // in at its door, as Enter goes
    CWorkingWin* shift = nullptr;
    qelcore::CDrawnControls& drawn = core->GetRender()->GetDrawnControls();
    struct SRow {
        const char* what;
        bool drawn;
    };
    const SRow rows[] = {{"the frame the office opens", false}, {"the frame after", true}};
    for (int i = 0; i < 300 && !shift; ++i) {
        Frame();
        if (office->m_pPlaceInterface && office->m_pPlaceInterface->Work().Shift()->GetVisible())
            shift = office->m_pPlaceInterface->Work().Shift();
    }
    ASSERT_NE(shift, nullptr);
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.what);
        if (&row != rows) Frame();
        ASSERT_TRUE(shift->GetVisible());
        drawn.BeginFrame();
        CVelmo::Render();
        EXPECT_EQ(drawn.FindTopMost(L"BWork") != nullptr, row.drawn);
    }
}

TEST_F(PlaceWork, EveryPlaceScreenMakesBothWorkWindows)
{
    for (int type : {5, 19, 26}) {
        SCOPED_TRACE(type);
        CPlace* place = MakePlace(type);
        place->CreateInterface();
        ASSERT_NE(place->m_pPlaceInterface, nullptr);
        EXPECT_NE(place->m_pPlaceInterface->Work().Shift(), nullptr);
        EXPECT_NE(place->m_pPlaceInterface->Work().Popup(), nullptr);
        EXPECT_EQ(place->m_pPlaceInterface->WorkBuildingType(), type);
        EXPECT_EQ(place->m_pPlaceInterface->WorkPlaceTarget(), static_cast<ICurtainTarget*>(place));
    }
    EXPECT_TRUE(Errors().empty());
}

} // namespace places_test
