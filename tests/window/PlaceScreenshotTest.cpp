// SPDX-License-Identifier: GPL-3.0-or-later
// Place screens drawn by the OpenGL device on a real display (Xvfb in CI): the
// cafe with its scene, carousel, offer hint and status bars; the bank with its
// deposit panel after a withdrawal; the electronics store in a group with its
// offer bar; every place type's room. Ann is the save the scripted player kept
// at level 7's start. Kept as build/place_<name>.png. Without a display the test skips.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "KeptPicture.h"
#include "qelcore/Path.h"
#include "BarRubber.h"
#include "Blind.h"
#include "Carousel.h"
#include "GLTestWindow.h"
#include "GlobalCurves.h"
#include "KeptSave.h"
#include "MessageBox.h"
#include "MessageBoxQueue.h"
#include "OfferHintLayout.h"
#include "PixelProbe.h"
#include "Personage.h"
#include "Place.h"
#include "PlaceInterface.h"
#include "SoaringDigits.h"
#include "UniHint.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelcore/RenderSetingsManager.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/StringUtil.h"
#include "qelcore/Xml.h"
#include "qelfile/FileSystem.h"
#include "qelgame/FontInfo.h"
#include "qelgame/GUILabel.h"
#include "qelgame/GameCore.h"
#include "qelgame/MouseCursor.h"
#include "qelcore/InputSystem.h"
#include "qelgame/InterfaceView.h"
#include "qelgame/ModelFile.h"
#include "qelgame/TextManager.h"
#include "SkipOrFail.h"

namespace places_shot {
namespace {

class PlaceScreenshot : public ::testing::Test, public rwtest::CPixelProbe {
protected:
    static constexpr int kW = 1024, kH = 768;

    void SetUp() override
    {
        std::string why;
        if (!window.Open("place", kW, kH, why)) RW_SKIP_OR_FAIL_IN_CI(why);
        oldCwd = std::filesystem::current_path();
        std::filesystem::current_path(RW_SOURCE_DIR);
        core = std::make_unique<qelgame::CGameCore>(qelgame::EBackend::Real);
        qelcore::CRenderSystem* render = core->GetRender();
        qelcore::SDevInitParams params;
        ASSERT_EQ(render->Init(window.Get(), params), 0);
        qelgame::CalculateInterfaceKoef(core.get());
        auto* files = core->GetFileSystem();
        const unsigned all = qelfile::PATH_MODELS | qelfile::PATH_TEXTURES | qelfile::PATH_XML;
        files->InsertPath(L"Data/Models", all);
        files->InsertPath(L"Data/Interface", all);
        render->SetFileSystem(files);
        ASSERT_GT(render->GetRenderSetingsManager()->LoadSetingsFromXml(L"Data\\Settings\\BaseSetings.xml", 1), 0);
        ASSERT_EQ(render->AddResourceFont(L"Data/Fonts/DejaVuSans.ttf", L"Data/Fonts/DejaVuSans.metrik.xml"), 0);
        ASSERT_EQ(render->AddResourceFont(L"Font_Interface3", L"Data/Fonts/DejaVuSans-Bold.ttf",
                                          L"Data/Fonts/DejaVuSansBold.metrik.xml"), 0);
        qelxml::CXmlDocument doc;
        ASSERT_TRUE(doc.Parse("<DefaultInit Name=\"DejaVuSans\" Height=\"18\"/>"));
        qelgame::LoadDefaultInitFont(doc.Root());
        ASSERT_GT(core->GetTextManager()->Load(L"DataLoc/Texts/Texts.xml"), 0);
        g_pGameCore = core.get();
        CVelmo::InitTextSections();
        CVelmo::InitRequirementNames();
        CMessageBox::SetCore(core.get());
        g_soaringDigits.SetCore(core.get());
        personage = std::make_unique<CPersonage>(nullptr, nullptr);
        ASSERT_EQ(personage->LoadFromFile(rwtest::KeptSavePath(kLevelSevenSave).wstring(), 0), 1);
        g_pPersonage = personage.get();
        g_pPlaceUniHint = new CUniHint(core.get());
        g_pPlaceUniHint->Load();
        g_pPlaceUniHint->m_maxWidth = 300.0f;
        g_pPlaceUniHint->m_noBackground = 1;
        CPlaceInterface::LoadBars(core.get());
        // Clicks are fed to the input system as the window's events would be.
        ASSERT_EQ(core->GetInput()->Init(window.Get()), 0);
        ASSERT_EQ(core->GetInput()->Acquire(), 0);
        cursor = std::make_unique<qelgame::CMouseCursor>(core.get());
        g_pOverlayBlind = CreateBlind(core.get());   // the screen takes its buttons while it stands idle
        ASSERT_NE(g_pOverlayBlind, nullptr);
    }
    void TearDown() override
    {
        place.reset();
        cursor.reset();
        delete g_pOverlayBlind;
        g_pOverlayBlind = nullptr;
        CPlaceInterface::ReleaseObjects();
        DeleteMessageBoxes();
        g_soaringDigits.Clear();
        g_soaringDigits.SetCore(nullptr);
        CMessageBox::ClearCore();
        delete g_pPlaceUniHint;
        g_pPlaceUniHint = nullptr;
        g_pPersonage = nullptr;
        personage.reset();
        g_pGameCore = nullptr;
        core.reset();
        qelgame::CModelFile::ClearCache();
        qelgame::ResetDefInitFont();
        if (window.Get()) std::filesystem::current_path(oldCwd);
        window.Close();
    }

    // Opens a place of a type as the curtain would and lets its panels come in.
    CPlaceInterface* Open(int type, int frames = 80)
    {
        place = std::make_unique<CPlace>(core.get(), nullptr);
        place->m_buildingType = type;
        place->m_typeKey = GetBuildingTypeKey(type);
        place->LoadLocations();
        place->CreateInterface();
        place->OnVisit();
        place->Load(2);
        for (int i = 0; i < frames; ++i) Step();
        return place->m_pPlaceInterface;
    }
    void Step(float dt = 0.02f)
    {
        if (core->GetInput()) core->GetInput()->Update();
        cursor->Update(dt);
        place->UpdateAnimations(dt, 1.0f);
        if (!MessageBoxQueue().empty()) UpdateMessageBoxes(dt, cursor.get());
        else place->m_pPlaceInterface->Update(dt, cursor.get());
        CPlaceInterface::UpdateHudBars(dt, cursor.get());
    }
    // Presses and releases the left button over the middle of a control, then lets the screen answer.
    void Click(const qelgame::CGUIBaseObject* control)
    {
        ASSERT_NE(control, nullptr);
        float l = 0, b = 0, r = 0, t = 0;
        ASSERT_TRUE(control->GetRect(l, b, r, t));
        core->GetInput()->OnMouseMove(static_cast<int>((l + r) / 2 + 512), static_cast<int>(384 - (b + t) / 2));
        Step();
        core->GetInput()->OnMouseButton(0, true);
        Step();
        core->GetInput()->OnMouseButton(0, false);
        Step();
        core->GetInput()->OnMouseMove(512, 700);   // away from a message box that opens under the cursor
        for (int i = 0; i < 40; ++i) Step();
    }
    void Shoot(const char* name)
    {
        qelcore::CRenderSystem* render = core->GetRender();
        ASSERT_EQ(render->Clear(), 0);
        ASSERT_EQ(render->Begin(), 0);
        {
            qelgame::CInterfaceViewScope view(render, true);
            place->RenderLocation();
            place->m_pPlaceInterface->Render();
            RenderMessageBoxes();
        }
        int w = 0, h = 0;
        ASSERT_TRUE(render->GetDevice()->ReadPixels(pixels, w, h));
        ASSERT_EQ(w, kW);
        render->SaveScreenshot(qelcore::ToWide(rwtest::KeptPicture(std::string("place_") + name + ".png")));
        EXPECT_EQ(render->End(), 0);
    }
    static bool NotBlack(const Rgb& c) { return c[0] + c[1] + c[2] > 40; }

    // Level 7's start: the tutorial long over, some money, a job paying less than the dearer
    // television asks for, and a deposit of 100 at 0.5% in the bank.
    static constexpr const char* kLevelSevenSave = "playthrough/level07.vlm";

    std::filesystem::path oldCwd;
    rwtest::CGLTestWindow window;
    std::unique_ptr<qelgame::CGameCore> core;
    std::unique_ptr<CPersonage> personage;
    std::unique_ptr<CPlace> place;
    std::unique_ptr<qelgame::CMouseCursor> cursor;
};

TEST_F(PlaceScreenshot, TheCafeWithItsSceneOffersHintAndBars)
{
    CPlaceInterface* screen = Open(5);
    ASSERT_NE(screen, nullptr);
    Shoot("cafe");
    // The scene fills the screen; the carousel row, the offer panel and the money show.
    EXPECT_GT(Share(-500, 250, 500, 300, NotBlack), 0.95f);
    EXPECT_GT(Share(-60, -330, 60, -250, NotBlack), 0.9f);
    EXPECT_GT(Share(-200, 0, 200, 100, NotBlack), 0.9f);
}

TEST_F(PlaceScreenshot, TheBankAfterAWithdrawal)
{
    const SPersonageData& d = personage->Data();
    ASSERT_EQ(d.deposit, 100.0f);
    ASSERT_EQ(d.depositRate, 0.5f);
    const int money = d.money;
    CPlaceInterface* screen = Open(26);
    ASSERT_NE(screen, nullptr);
    const std::wstring text = static_cast<qelgame::CGUILabel*>(screen->Child(L"LBankText1"))->GetText();
    EXPECT_NE(text.find(L"0.50"), std::wstring::npos) << "a day's interest";
    Click(screen->Child(L"BMoneyWithdrawal"));
    EXPECT_EQ(d.money, money + 100);
    EXPECT_EQ(MessageBoxQueue().size(), 1u);
    Shoot("bank");
    EXPECT_GT(Share(-480, 140, -260, 160, NotBlack), 0.9f);
}

TEST_F(PlaceScreenshot, TheCafeRefusesWithoutTheMoney)
{
    SPersonageData& d = personage->Data();
    ASSERT_LT(d.satiety, 60.0f) << "room to eat";
    // Her money spent down, as purchases spend it, to less than the first dish.
    ASSERT_GT(d.money, 2);
    personage->Wallet().Pay(d.money - 2);
    ASSERT_EQ(d.money, 2);
    CPlaceInterface* screen = Open(5);
    ASSERT_NE(screen, nullptr);
    Click(screen->Child(L"BOk"));
    EXPECT_EQ(d.money, 2);
    EXPECT_EQ(MessageBoxQueue().size(), 1u);
    Shoot("not_enough_money");
}

TEST_F(PlaceScreenshot, TheElectronicsStoreInAGroup)
{
    CPlaceInterface* screen = Open(15);
    ASSERT_NE(screen, nullptr);
    screen->Carousel()->MoveTo(0);
    for (int i = 0; i < 60; ++i) Step();
    // As BNext does: the group of the offer in view opens.
    for (int i = 0; i < 100 && g_curveNextButton->GetState() != CCurveMan::kAtEnd; ++i) Step();
    Shoot("electronics");
    EXPECT_GT(Share(-500, 250, 500, 300, NotBlack), 0.95f);
}

// The dearer television asks for a wage above 100: six hint lines, the last one the unmet
// requirement. With the real fonts every line stands inside the offer's panel, off the buttons.
TEST_F(PlaceScreenshot, AnOfferWithAnUnmetRequirementKeepsItsHintInThePanel)
{
    ASSERT_EQ(personage->HasFlagByName(L"WageAbove100"), 0);
    CPlaceInterface* screen = Open(15);
    ASSERT_NE(screen, nullptr);
    screen->Carousel()->MoveTo(2);   // the televisions
    for (int i = 0; i < 200 && !(screen->Carousel()->m_current == 2 &&
                                 g_curveNextButton->GetState() == CCurveMan::kAtEnd); ++i)
        Step();
    Click(screen->Child(L"BNext"));
    for (int i = 0; i < 300 && !(screen->State() == CPlaceInterface::kGroup &&
                                 g_curveGroupPanel->GetState() == CCurveMan::kAtEnd); ++i)
        Step();
    ASSERT_EQ(screen->State(), CPlaceInterface::kGroup);
    ASSERT_NE(g_pSubCarousel, nullptr);
    g_pSubCarousel->MoveTo(1);
    for (int i = 0; i < 200 && g_pSubCarousel->m_current != 1; ++i) Step();
    for (int i = 0; i < 60; ++i) Step();
    Shoot("electronics_unmet_requirement");
    int unmet = 0;
    for (const CUniHint::SLine* line : g_pPlaceUniHint->Lines()) unmet += line->mark == 2 ? 1 : 0;
    ASSERT_EQ(unmet, 1) << "the wage requirement is shown unmet";
    std::vector<rwtest::SRect> buttons;
    for (const wchar_t* name : {L"BOk", L"BNext", L"BBack", L"BCancel"})
        if (const qelgame::CGUIBaseObject* b = screen->Child(name); b && b->GetVisible())
            buttons.push_back(rwtest::RectOf(b));
    EXPECT_TRUE(rwtest::HintLinesInside(*g_pPlaceUniHint, rwtest::RectOf(screen->Child(L"PanelUp")), 6.0f, buttons));
}

// Every place type with a scene is drawn in a room of its own: the wall above the offer panel
// shows, and no two rooms come out alike.
TEST_F(PlaceScreenshot, EveryPlaceTypeIsDrawnInItsOwnRoom)
{
    std::map<std::vector<uint8_t>, int> rooms;   // the wall's pixels -> the type drawn with them
    for (int type = 4; type <= kBuildingTypeCount; ++type) {
        if (type == 7) continue;   // the clothes store has a screen of its own
        SCOPED_TRACE(type);
        ASSERT_NE(Open(type, 30), nullptr);
        Shoot(("room_" + qelcore::WideToUtf8(GetBuildingTypeKey(type))).c_str());
        EXPECT_GT(Share(-500, 200, 500, 320, NotBlack), 0.9f);
        // The band under the top frame, across the screen (rows 60 to 120 from the top).
        const std::vector<uint8_t> wall(pixels.begin() + 60 * kW * 4, pixels.begin() + 120 * kW * 4);
        const auto [seen, own] = rooms.emplace(wall, type);
        EXPECT_TRUE(own) << "drawn like place type " << seen->second;
        place.reset();
    }
    EXPECT_EQ(rooms.size(), 24u);
}

} // namespace
} // namespace places_shot
