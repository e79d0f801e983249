// SPDX-License-Identifier: GPL-3.0-or-later
// A change of player over the shipped city: whether the next character comes
// from its file (the menu's Play) or is made new (the new-player window), the
// map shows its figure and every visited place's offer row is back at rest,
// not where the last player left it.
#include "MainMenuFixture.h"
#include "KeptSave.h"
#include "Carousel.h"
#include "ChangePlayerWin.h"
#include "CreateUserWin.h"
#include "MainFrame.h"
#include "MapFigures.h"
#include "MessageBox.h"
#include "MessageBoxQueue.h"
#include "PersonageFields.h"
#include "Place.h"
#include "PlaceInterface.h"
#include "UserWindows.h"
#include "qelgame/GUIEditBox.h"

namespace menu_test {

namespace {
constexpr int kCityHall = 4;
} // namespace

class ChangeOfPlayer : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        CMessageBox::SetCore(core.get());
        CVelmo::InitTextSections();
        ASSERT_EQ(CVelmo::LoadBuildings(L"Data\\Velmo\\XMLs\\Buildings.xml"), 1);
        map = std::make_unique<CMainFrame>(core.get());
        map->DeferScreen();
        map->MakeDeferredScreen();
        g_pMainFrame = map.get();
        ASSERT_FALSE(g_MapFigures.empty()) << "the map's figures are loaded with it";
        createUser = std::make_unique<CCreateUserWin>(core.get());
        createUser->LoadForm();
        changePlayer = std::make_unique<CChangePlayerWin>(core.get());
        changePlayer->LoadForm();
        g_pCreateUserWin = createUser.get();
        g_pChangePlayerWin = changePlayer.get();
    }
    void TearDown() override {
        g_pCreateUserWin = nullptr;
        g_pChangePlayerWin = nullptr;
        createUser.reset();
        changePlayer.reset();
        DeleteMessageBoxes();
        CMessageBox::ClearCore();
        g_pMainFrame = nullptr;
        map.reset();
        for (CPlace* place : g_Places) delete place;
        g_Places.clear();
        g_MapObjects.clear();
        g_MapDrawOrder.clear();
        MenuTest::TearDown();
    }
    // One frame as the world update gives it while the menu is the screen.
    void MenuFrame() {
        Frame();
        UpdateUserWindows(0.02f, cursor.get());
    }
    void ClickOn(const qelgame::CGUIBaseObject* control) {
        float l = 0, b = 0, r = 0, t = 0;
        ASSERT_NE(control, nullptr);
        ASSERT_TRUE(control->GetRect(l, b, r, t));
        MoveTo((l + r) / 2, (b + t) / 2);
        MenuFrame();
        core->GetInput()->OnMouseButton(0, true);
        MenuFrame();
        core->GetInput()->OnMouseButton(0, false);
        MenuFrame();
        MoveTo(0, 380);
    }
    CPlace* PlaceOfType(int type) const {
        for (CPlace* place : g_Places)
            if (place && place->m_buildingType == type) return place;
        return nullptr;
    }
    // Bob on the map in his car, as his Play left him: his save is a copy of the scripted player's at the
    // start of level 9, her first car bought.
    void BobInHisCar() {
        std::error_code error;
        fs::create_directories(SaveFile("Bob").parent_path(), error);
        ASSERT_TRUE(fs::copy_file(rwtest::KeptSavePath("playthrough/level09.vlm"), SaveFile("Bob"),
                                  fs::copy_options::overwrite_existing, error))
            << error.message();
        g_CurrentUser.name = L"Bob";
        Click(L"BPlay");
        ASSERT_NE(g_pPersonage, nullptr);
        ASSERT_EQ(qelcore::ReadUtf16Field(g_pPersonage->Data().name, 512), L"Bob") << "the character is the user's";
        const int car = g_pPersonage->Data().vehicleId;
        ASSERT_GT(car, 0) << "the save has her car";
        ASSERT_EQ(g_pCurrentMapFigure, g_MapFigures[static_cast<size_t>(car)]);
    }
    // Bob in the city hall, its offer row turned to the third card: the screen the curtain
    // made at his visit, and its row moving there.
    CCarousel* BobTurnsTheCityHallsRow() {
        CPlace* hall = PlaceOfType(kCityHall);
        EXPECT_NE(hall, nullptr);
        if (!hall) return nullptr;
        hall->CurtainCreateInterface();
        CCarousel* row = hall->m_pPlaceInterface ? hall->m_pPlaceInterface->Carousel() : nullptr;
        EXPECT_NE(row, nullptr);
        if (!row) return nullptr;
        EXPECT_GT(row->Count(), 2);
        row->MoveTo(2);
        for (int i = 0; i < 20; ++i) row->Update(0.02f, cursor.get());
        EXPECT_EQ(row->m_selection, 2);
        EXPECT_NE(row->m_phase, 4.0f);
        return row;
    }
    // The city hall's row starts past its far end, from where it springs back.
    static void ExpectAtRest(const CCarousel& row) {
        EXPECT_EQ(row.m_phase, 4.0f);
        EXPECT_EQ(row.m_mode, CCarousel::kFree);
        EXPECT_EQ(row.m_selection, -1);
    }

    std::unique_ptr<CMainFrame> map;
    std::unique_ptr<CCreateUserWin> createUser;
    std::unique_ptr<CChangePlayerWin> changePlayer;
};

TEST_F(ChangeOfPlayer, PlayForAnotherUserLoadsItsCharacterWithItsFigureAndThePlacesAtRest) {
    InstallKeptCharacter(L"Ann", "level02.vlm");
    BobInHisCar();
    CCarousel* row = BobTurnsTheCityHallsRow();
    ASSERT_NE(row, nullptr);
    g_CurrentUser.name = L"Ann";
    Click(L"BPlay");
    ASSERT_NE(g_pPersonage, nullptr);
    EXPECT_EQ(qelcore::ReadUtf16Field(g_pPersonage->Data().name, 512), L"Ann");
    EXPECT_EQ(g_pCurrentMapFigure, g_MapFigures[0]) << "Ann walks";
    ExpectAtRest(*row);
}

TEST_F(ChangeOfPlayer, ANewUserStartsOnFootWithThePlacesAtRest) {
    BobInHisCar();
    CCarousel* row = BobTurnsTheCityHallsRow();
    ASSERT_NE(row, nullptr);
    g_CurrentUser.name = L"Bob";
    createUser->Show(0);
    for (int i = 0; i < 30; ++i) MenuFrame();
    core->GetInput()->OnText(L"Ann");
    MenuFrame();
    ClickOn(createUser->GetOkButton());
    ASSERT_NE(g_pPersonage, nullptr);
    EXPECT_EQ(qelcore::ReadUtf16Field(g_pPersonage->Data().name, 512), L"Ann");
    EXPECT_EQ(g_pCurrentMapFigure, g_MapFigures[0]) << "Ann has no car: her figure walks";
    ExpectAtRest(*row);
}

} // namespace menu_test
