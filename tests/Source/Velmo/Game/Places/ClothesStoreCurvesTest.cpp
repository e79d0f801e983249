// SPDX-License-Identifier: GPL-3.0-or-later
// The clothes store's slides: the opening chain, the cart coming with the last
// buttons, the exit through the curtain to the map, and painting a piece (the
// rows slide out for the colour window and come back) that is then bought in
// its paint.
#include "ClothesFixture.h"

#include <cstring>

#include "ColorObj.h"
#include "ColorPreset.h"
#include "GlobalCurves.h"
#include "qelcore/DrawnControls.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/StringUtil.h"
#include "qelgame/GUIButton.h"
#include "qelgame/GUILabel.h"

namespace clothes_test {

// The world frame updates the store screen of the character's gender: that one slides in, the
// other stays where it is.
TEST_F(ClothesTest, TheWorldFrameRunsTheStoreOfTheCharactersGender) {
    for (int gender : {0, 1}) {
        SCOPED_TRACE(gender);
        Data().gender = gender;   // her or his save's
        CPlace* place = MakePlace(kClothesStoreType);
        for (const auto& open : places)
            if (open.get() != place && !open->m_closed) open->OnLeave();
        Enter(place);
        CClothesStoreInterface* own = place->m_pClothesStore[gender];
        CClothesStoreInterface* other = place->m_pClothesStore[1 - gender];
        ASSERT_TRUE(own && other);
        for (int i = 0; i < 300 && !AtEnd(own->Curve(CClothesStoreInterface::kExit)); ++i) Frame();
        EXPECT_TRUE(AtEnd(own->Curve(CClothesStoreInterface::kExit))) << "it slid in";
        EXPECT_FALSE(other->GetVisible());
        EXPECT_EQ(other->Curve(CClothesStoreInterface::kExit)->GetState(), CCurveMan::kIdle);
    }
}

// The colour window painting a piece is the store's, not a screen of its own: the world's window
// chain neither updates it a second time nor draws it in the store's place.
TEST_F(ClothesTest, ThePaintWindowIsTheStoresAndNotAWindowOverTheWorld) {
    g_pColorWinMoreFlex = new CColorWinMoreFlex(core.get());
    g_pColorWinMoreFlex->LoadFromXml(core.get(), 0, L"Data\\Velmo\\XMLs\\ColorPresets\\ColorBody.xml");
    ASSERT_NE(EnterStore(), nullptr);
    Pick(1, IndexOf(1, 21001));
    Frames(5);
    Click(store->PaintButton(1));
    CCurveMan* slide = g_pColorWinMoreFlex->GetCurve(CColorWinMoreFlex::kMain);
    for (int f = 0; f < 100 && slide->GetState() != CCurveMan::kForward; ++f) Frame();
    ASSERT_TRUE(g_pColorWinMoreFlex->GetVisible());
    ASSERT_FALSE(g_pColorWinMoreFlex->IsCharacterMode());
    ASSERT_EQ(slide->GetState(), CCurveMan::kForward);
    const float t = slide->GetT();
    Frame(0.02f);
    EXPECT_NEAR(slide->GetT() - t, slide->GetSpeed() * 0.02f, 1e-5f) << "one update a frame";
    qelcore::CDrawnControls& drawn = core->GetRender()->GetDrawnControls();
    drawn.BeginFrame();
    CVelmo::Render();
    EXPECT_NE(drawn.FindTopMost(L"BExit"), nullptr) << "the store is drawn under its window";
}

// The cart, updated and drawn by the store each frame, does nothing while it is hidden (the store
// sliding in before its last buttons bring it) and slides and draws once it has come.
TEST_F(ClothesTest, TheCartDoesNothingUntilItHasCome) {
    CPlace* place = MakePlace(kClothesStoreType);
    ASSERT_TRUE(place->EnterAtTheDoor());   // in at its door, as Enter goes
    for (int i = 0; i < 200 && place->m_closed; ++i) Frame();
    store = place->ClothesStore();
    ASSERT_NE(store, nullptr);
    qelcore::CDrawnControls& drawn = core->GetRender()->GetDrawnControls();
    struct SRow {
        const char* what;
        bool visible;
    };
    for (const SRow& row : {SRow{"the cart not come yet", false}, SRow{"the cart come", true}}) {
        SCOPED_TRACE(row.what);
        for (int i = 0; i < 300 && (g_pCart->GetVisible() != 0) != row.visible; ++i) Frame();
        ASSERT_EQ(g_pCart->GetVisible() != 0, row.visible);
        const float t = g_cartCurveA->GetT();
        const int state = g_cartCurveA->GetState();
        Frame();
        EXPECT_EQ(g_cartCurveA->GetT() != t || g_cartCurveA->GetState() != state, row.visible) << "its slide";
        drawn.BeginFrame();
        CVelmo::Render();
        EXPECT_EQ(drawn.FindTopMost(L"BCheckout") != nullptr, row.visible);
    }
}

TEST_F(ClothesTest, OpeningSlidesThePanelsInOneAfterAnotherAndBringsTheCart) {
    ASSERT_NE(EnterStore(), nullptr);
    store->Open();
    using C = CClothesStoreInterface;
    std::vector<std::pair<int, float>> starts;   // (curve, t of the one before it when it started)
    bool cartShownEarly = false;
    for (int f = 0; f < 400 && !AtEnd(store->Curve(C::kExit)); ++f) {
        std::vector<int> before;
        for (int c = C::kPanel0; c <= C::kPanel3; ++c) before.push_back(store->Curve(static_cast<C::ECurve>(c))->GetState());
        const float button3 = store->Curve(C::kButton3)->GetT();
        const bool cartBefore = g_pCart->GetVisible();
        Frame();
        for (int c = C::kPanel1; c <= C::kPanel3; ++c)
            if (before[static_cast<size_t>(c - C::kPanel0)] == CCurveMan::kIdle &&
                store->Curve(static_cast<C::ECurve>(c))->GetState() != CCurveMan::kIdle)
                starts.push_back({c, store->Curve(static_cast<C::ECurve>(c - 1))->GetT()});
        if (!cartBefore && g_pCart->GetVisible()) cartShownEarly = button3 <= 0.1f && store->Curve(C::kButton3)->GetT() <= 0.1f;
    }
    ASSERT_EQ(starts.size(), 3u);
    for (const auto& [curve, t] : starts) EXPECT_GE(t, 0.5f) << curve;
    EXPECT_TRUE(g_pCart->GetVisible());
    EXPECT_FALSE(cartShownEarly);
    EXPECT_TRUE(AtEnd(g_cartCurveC));
}

TEST_F(ClothesTest, ExitSlidesEverythingOutAndTheCurtainOpensTheMap) {
    SClothesMapTarget map;
    CPlaceInterface::s_cityMapTarget = &map;
    ASSERT_NE(EnterStore(), nullptr);
    CPlace* place = places.back().get();
    Click(store->ExitButton());
    for (int f = 0; f < 600 && !map.shown; ++f) Frame();
    EXPECT_EQ(map.shown, 1);
    EXPECT_EQ(place->m_closed, 1);
    EXPECT_FALSE(store->GetVisible());
    EXPECT_FALSE(g_pCart->GetVisible());
}

// The colour step of a piece: its cards are the clothes' colours, its title names the piece, and the piece
// stays in the colour it is tried on in (the card's) until the player picks another; the card on the stand
// shows that colour.
TEST_F(ClothesTest, TheColourStepNamesThePieceAndStartsFromItsColour) {
    g_pColorWinMoreFlex = new CColorWinMoreFlex(core.get());
    g_pColorWinMoreFlex->LoadFromXml(core.get(), 0, L"Data\\Velmo\\XMLs\\ColorPresets\\ColorBody.xml");
    ASSERT_NE(EnterStore(), nullptr);
    Pick(1, IndexOf(1, 21006));   // the sweater, sage on its card
    Frames(5);
    store->Render();
    CColorObj* part = CClothesStoreInterface::FigurePart(1);
    ASSERT_NE(part, nullptr);
    const SColorRGBA tried = part->GetColor(0);
    Click(store->PaintButton(1));
    for (int f = 0; f < 400 && !(g_pColorWinMoreFlex->GetVisible() && g_pColorWinMoreFlex->GetTaken() >= 0); ++f) Frame();
    ASSERT_GE(g_pColorWinMoreFlex->GetTaken(), 0) << "a card stands on the stand";
    EXPECT_GE(g_pColorWinMoreFlex->GetPresetCount(), 8) << "the clothes' colours, not the four of the body";
    Frames(30);
    const SColorRGBA now = part->GetColor(0);
    EXPECT_NEAR(now.r, tried.r, 0.02f);
    EXPECT_NEAR(now.g, tried.g, 0.02f);
    EXPECT_NEAR(now.b, tried.b, 0.02f);
    const CColorPreset* card = g_pColorWinMoreFlex->GetPreset(g_pColorWinMoreFlex->GetTaken());
    ASSERT_NE(card, nullptr);
    EXPECT_NEAR(card->GetColor(card->GetSelected()).g, tried.g, 0.02f) << "the stand card shows the piece's colour";
    const auto* title = dynamic_cast<const qelgame::CGUILabel*>(g_pColorWinMoreFlex->GetChild(L"LTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_NE(title->GetText().find(L"Sweater"), std::wstring::npos) << qelcore::WideToUtf8(title->GetText());
    // The named title stays on its band, the longest name of the catalogues too.
    float band[4] = {};
    ASSERT_TRUE(g_pColorWinMoreFlex->GetChild(L"TitleBand")->GetRect(band[0], band[1], band[2], band[3]));
    for (const wchar_t* name : {L"Sweater", L"Feather fascinator"}) {
        g_pColorWinMoreFlex->NamePaintedPiece(name);
        float text[8];
        const_cast<qelgame::CGUILabel*>(title)->GetTextRect(text);
        EXPECT_GE(text[0] - 512.0f, band[0]) << qelcore::WideToUtf8(name) << " runs off its band's left end";
        EXPECT_LE(text[2] - 512.0f, band[2]) << qelcore::WideToUtf8(name) << " runs off its band's right end";
    }
}

TEST_F(ClothesTest, APaintedPieceIsBoughtAndWornInItsPaint) {
    g_pColorWinMoreFlex = new CColorWinMoreFlex(core.get());
    g_pColorWinMoreFlex->LoadFromXml(core.get(), 0, L"Data\\Velmo\\XMLs\\ColorPresets\\ColorBody.xml");
    ASSERT_NE(EnterStore(), nullptr);
    Pick(1, IndexOf(1, 21001));
    Frames(5);
    store->Render();   // the figure's parts are those of the last drawn frame
    CColorObj* part = CClothesStoreInterface::FigurePart(1);
    ASSERT_NE(part, nullptr);
    Click(store->PaintButton(1));
    for (int f = 0; f < 400 && !(g_pColorWinMoreFlex->GetVisible() &&
                                 AtEnd(g_pColorWinMoreFlex->GetCurve(CColorWinMoreFlex::kMain))); ++f) Frame();
    ASSERT_TRUE(g_pColorWinMoreFlex->GetVisible());
    EXPECT_EQ(g_pColorWinMoreFlex->GetObject(), part);
    Frames(120);   // the rows have stepped aside
    // The window's BACK covers none of the store's buttons standing aside at the edge.
    float bl = 0, bb = 0, br = 0, bt = 0;
    ASSERT_TRUE(g_pColorWinMoreFlex->GetChild(L"BBack")->GetRect(bl, bb, br, bt));
    for (const wchar_t* name : {L"BPaint0", L"BPaint1", L"BPaint2", L"BPaint3", L"BUndress0", L"BUndress1",
                                L"BUndress2", L"BUndress3", L"BExit"}) {
        float l = 0, b = 0, r = 0, t = 0;
        ASSERT_TRUE(store->GetChild(name)->GetRect(l, b, r, t)) << qelcore::WideToUtf8(name);
        EXPECT_TRUE(r <= bl || l >= br || t <= bb || b >= bt) << qelcore::WideToUtf8(name) << " under BACK";
    }
    Click(g_pColorWinMoreFlex->GetChild(L"BGetPreset"));
    Frames(60);
    Click(g_pColorWinMoreFlex->GetChild(L"BOk"));
    for (int f = 0; f < 600 && !AtEnd(store->Curve(CClothesStoreInterface::kExit)); ++f) Frame();
    ASSERT_TRUE(AtEnd(store->Curve(CClothesStoreInterface::kExit)));
    ASSERT_TRUE(g_pCart->GetVisible());
    Click(g_pCart->CheckoutButton());
    const SItemColors& worn = Data().lookColors[1];
    EXPECT_EQ(worn.itemId, 21001);
    EXPECT_FLOAT_EQ(worn.colors[0], part->GetColor(0).r);
    EXPECT_FLOAT_EQ(worn.colors[2], part->GetColor(0).b);
    EXPECT_EQ(Data().ownedClothes[1][0].itemId, 21001);
    EXPECT_EQ(std::memcmp(Data().ownedClothes[1][0].colors, worn.colors, sizeof worn.colors), 0);
}

// The figure's parts are freed and loaded anew when the world is released and made again;
// a store opened afterwards and painted before it has drawn its figure must not paint the old ones.
TEST_F(ClothesTest, APaintPressAfterTheWorldIsMadeAgainNeverPaintsTheFreedFigureParts) {
    g_pColorWinMoreFlex = new CColorWinMoreFlex(core.get());
    g_pColorWinMoreFlex->LoadFromXml(core.get(), 0, L"Data\\Velmo\\XMLs\\ColorPresets\\ColorBody.xml");
    qelcore::CDrawnControls& drawn = core->GetRender()->GetDrawnControls();
    ASSERT_NE(EnterStore(), nullptr);
    drawn.BeginFrame();
    CVelmo::Render();
    const CColorObj* before = CClothesStoreInterface::FigurePart(1);
    ASSERT_NE(before, nullptr) << "the figure drawn once";

    // As the game releases its world and loads it again.
    CVelmo::ReleasePersImages();
    CVelmo::LoadPersImageStuff();
    CVelmo::LoadPersImageClothes();
    CVelmo::LoadPersImageAccessories();

    ASSERT_NE(EnterStore(), nullptr);
    Pick(1, IndexOf(1, 21001));
    Click(store->PaintButton(1));   // no frame drawn since the store opened
    CCurveMan* slide = g_pColorWinMoreFlex->GetCurve(CColorWinMoreFlex::kMain);
    for (int f = 0; f < 100 && slide->GetState() != CCurveMan::kForward; ++f) Frame();
    ASSERT_TRUE(g_pColorWinMoreFlex->GetVisible());
    drawn.BeginFrame();
    CVelmo::Render();
    const CColorObj* painted = g_pColorWinMoreFlex->GetObject();
    EXPECT_TRUE(painted == nullptr || painted == CClothesStoreInterface::FigurePart(1))
        << "the window paints a part the figure no longer has";
}

} // namespace clothes_test
