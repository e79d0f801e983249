// SPDX-License-Identifier: GPL-3.0-or-later
// The flexible colour window in its store, article and place uses: loading,
// card modes, the card flights onto the stand and back, OK and Back, and a
// close while cards are in flight.
#include "FlexFixture.h"
#include "LogSourceLine.h"
#include <filesystem>

#include "qelcore/DrawnControls.h"
#include "qelcore/Path.h"
#include "qelcore/RenderSystem.h"
#include "qelgame/GUILabel.h"
#include "qelgame/TextManager.h"

namespace cwtest {

// Load(5) builds the window from five presets. The scroller holds one card per preset, and each
// scroller card is the same object as that preset's card trigger. Before any Show call the window
// is invisible, reports closed, and has taken no card (-1).
TEST_F(FlexTest, LoadsItsLayoutAndOneScrolledCardPerPreset) {
    Load(5);
    EXPECT_EQ(win->GetPresetCount(), 5);
    ASSERT_NE(win->GetScroller(), nullptr);
    EXPECT_EQ(win->GetScroller()->GetCardCount(), 5);
    EXPECT_FLOAT_EQ(win->GetScroller()->GetSpacing(), 0.132f);
    EXPECT_FLOAT_EQ(win->GetScroller()->GetFollow(), 16.0f);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(win->GetScroller()->GetCard(i), win->GetPreset(i)->GetCardTrigger());
    EXPECT_FALSE(win->GetVisible());
    EXPECT_EQ(win->IsClosed(), 1);
    EXPECT_EQ(win->GetTaken(), -1);
    // These x positions are read right after loading, before any slide-in has run.
    EXPECT_NEAR(win->GetChild(L"BOk")->GetPosition3D().x, -160.0f, 1e-3f);
    EXPECT_NEAR(win->GetChild(L"BGetPreset")->GetPosition3D().x, -20.0f, 1e-3f);
    for (const wchar_t* n : {L"Back0", L"Stand", L"Substrate3", L"Name2", L"PresetsBack"}) EXPECT_NE(win->GetChild(n), nullptr) << n;
    // A second load replaces the cards.
    ASSERT_EQ(win->LoadFromXml(core.get(), 1, Path("Presets.xml").c_str()), 0);
    // Reloading the same presets file still gives five cards, not ten, and each one is a
    // CColorPresetEx.
    EXPECT_EQ(win->GetPresetCount(), 5);
    EXPECT_NE(dynamic_cast<CColorPresetEx*>(win->GetPreset(0)), nullptr);
}

// The bare core has no layout file, so LoadFromXml returns a negative value and the window gets no
// children. The three preset cards from Presets.xml are still built.
TEST_F(FlexTest, AMissingLayoutIsLoggedAndTheCardsStillWork) {
    qelgame::CGameCore bare(qelgame::EBackend::Headless);
    Write("Presets.xml", PresetsXml(3));
    CColorWinMoreFlex lost(&bare);
    EXPECT_LT(lost.LoadFromXml(&bare, 0, Path("Presets.xml").c_str()), 0);
    const auto& e = qelcore::GetLogEntries();
    bool found = false;
    // Only log entries written after entriesBefore are searched, so messages logged before this
    // test cannot satisfy the check.
    for (size_t i = entriesBefore; i < e.size(); ++i)
        found |= e[i].text == L"Load Data\\Velmo\\XMLs\\ColorWinMoreFlex.xml" &&
                 rwtest::FiledAt(e[i], "ErrorAddFileAndLine");
    EXPECT_TRUE(found);
    EXPECT_EQ(lost.GetChildCount(), 0u);
    EXPECT_EQ(lost.GetPresetCount(), 3);
    CColorObj object;
    lost.ShowForObject(&object, 1, 1);
    for (int i = 0; i < 100; ++i) lost.Update(0.02f, nullptr);   // no presets panel: nothing is taken
    EXPECT_EQ(lost.GetTaken(), -1);
    // Hide, then 100 frames of 0.02 s (2 s), gives the slide-out time to finish so the window ends
    // invisible.
    lost.Hide();
    for (int i = 0; i < 100; ++i) lost.Update(0.02f, nullptr);
    EXPECT_FALSE(lost.GetVisible());
}

// With a null presets path the load still returns 0 and no cards exist. OK must still start the
// main curve backward, and 60 frames (1.2 s) later the window is hidden.
TEST_F(FlexTest, WithoutAPresetsFileThereAreNoCardsAndOkStillCloses) {
    win = std::make_unique<CColorWinMoreFlex>(core.get());
    ASSERT_EQ(win->LoadFromXml(core.get(), 0, nullptr), 0);
    EXPECT_EQ(win->GetPresetCount(), 0);
    CColorObj object;
    win->ShowForObject(&object, 0, 1);
    SlideIn();
    EXPECT_EQ(win->GetTaken(), -1);
    ClickOk();
    EXPECT_EQ(win->GetCurve(CColorWinMoreFlex::kMain)->GetState(), CCurveMan::kBackward);
    Frames(60);
    EXPECT_FALSE(win->GetVisible());
}

TEST_F(FlexTest, CardModesFollowTheObjectsColourCount) {
    // Each case maps colour parts to a card mode and a selected swatch. One part gives mode 0 with
    // swatch 2, two parts give mode 1 with swatch 1, and three parts give mode 2 with swatch 0.
    // Four parts give the same result as three.
    struct { int parts; int mode; int selected; } cases[] = {{1, 0, 2}, {2, 1, 1}, {3, 2, 0}, {4, 2, 0}};
    for (const auto& c : cases) {
        Load(3);
        CColorObj object;
        object.SetColorParts(c.parts);
        win->ShowForObject(&object, 1, 1);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(win->GetPreset(i)->GetMode(), c.mode) << c.parts;
            EXPECT_EQ(win->GetPreset(i)->GetSelected(), c.selected) << c.parts;
        }
    }
}

// A paint has its title at the top of the screen, as the character's colours have theirs.
TEST_F(FlexTest, APaintIsTitled) {
    // The game's texts.
    ASSERT_GT(core->GetTextManager()->Load(qelcore::ToWide(std::filesystem::path(RW_SOURCE_DIR) / "DataLoc/Texts/Texts.xml")), 0);
    // The game texts are loaded first so the title can be checked against the
    // k_colorwin/t_title_paint entry.
    Load(3);
    CColorObj object;
    object.SetColorParts(1);
    win->ShowForObject(&object, 1, 1);
    SlideIn();
    auto& drawn = core->GetRender()->GetDrawnControls();
    drawn.BeginFrame();
    win->Render();
    // FindTopMost searches only controls drawn since BeginFrame, so this checks that the title was
    // rendered, not just that it exists.
    EXPECT_NE(drawn.FindTopMost(L"LTitle"), nullptr);
    const auto* title = dynamic_cast<const qelgame::CGUILabel*>(win->GetChild(L"LTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetText(), core->GetTextManager()->GetText(L"k_colorwin", L"t_title_paint"));
    EXPECT_EQ(title->GetText(), L"Choose a colour");
}

TEST_F(FlexTest, TheStandCardColoursATwoColourObject) {
    Load(3);
    CColorObj object;
    object.SetColorParts(2);
    win->ShowForObject(&object, 1, 1);
    SlideIn();
    CColorPreset* card = Taken();
    ASSERT_NE(card, nullptr);
    // For a two-colour object, object colour 0 pairs with card swatch 1 and colour 1 pairs with
    // swatch 3.
    ExpectColor(object.GetColor(0), card->GetColor(1));
    ExpectColor(object.GetColor(1), card->GetColor(3));
    // The sliders show the selected swatch, and moving one recolours swatch 1 and colour 1 at once.
    win->GetSliderLight()->SetValue(0.2f);
    Frame();
    // The expected colour keeps the hue and saturation sliders' current values and takes lightness
    // 0.2. Swatch 3 and colour 1 must stay paired, unchanged by the light slider.
    const SColorRGBA expected = HslToRgba(win->GetSliderHue()->GetValue(), win->GetSliderSaturation()->GetValue(), 0.2f);
    ExpectColor(card->GetColor(1), expected);
    ExpectColor(object.GetColor(0), expected);
    ExpectColor(object.GetColor(1), card->GetColor(3));
}

TEST_F(FlexTest, TheCurrentCardFliesToTheStandAtTheEndOfTheSlideIn) {
    Load(5);
    CColorObj object;
    win->ShowForObject(&object, 1, 1);
    // The loop stops on the first frame a take curve exists, capped at 200 frames.
    for (int i = 0; i < 200 && !win->GetTakeCurve(); ++i) Frame();
    ASSERT_NE(win->GetTakeCurve(), nullptr);
    // At that point the presets curve has ended and the taken card has left the row, leaving four
    // of the five.
    EXPECT_EQ(win->GetCurve(CColorWinMoreFlex::kPresets)->GetState(), CCurveMan::kAtEnd);
    EXPECT_EQ(win->GetScroller()->GetCardCount(), 4);
    CColorPreset* card = Taken();
    ASSERT_NE(card, nullptr);
    int frames = 0;
    while (win->GetTakeCurve() && frames < 100) {
        Frame();
        ++frames;
    }
    // frames * 0.02 s is the flight time. At speed 2.5 the flight lasts 1 / 2.5 = 0.4 s, about 20
    // frames, and the 0.05 s tolerance allows roughly two frames either way.
    EXPECT_NEAR(frames * 0.02f, 0.4f, 0.05f);   // speed 2.5
    const qelmath::Vec3 stand = win->StandPoint();
    EXPECT_NEAR(card->GetCardTrigger()->GetPosition3D().x, stand.x, 1e-2f);
    EXPECT_NEAR(card->GetCardTrigger()->GetPosition3D().z, stand.z, 1e-2f);
    EXPECT_NEAR(card->GetPanel()->GetAlpha(), 0.0f, 1e-3f);   // faded out on the way
}

// A second take sends the stand card back on its own return curve while the new card flies in on a
// take curve.
TEST_F(FlexTest, TakingASecondCardSendsTheFirstBackAndWaitsForBothFlights) {
    Load(5);
    CColorObj object;
    win->ShowForObject(&object, 1, 1);
    SlideIn();
    const int first = win->GetTaken();
    ASSERT_GE(first, 0);
    ClickGetPreset();
    EXPECT_EQ(win->GetReturning(), first);
    EXPECT_NE(win->GetReturnCurve(), nullptr);
    EXPECT_NE(win->GetTakeCurve(), nullptr);
    const int second = win->GetTaken();
    EXPECT_NE(second, first);
    // A click while both curves exist must not change the taken card.
    ClickGetPreset();   // both flights still run: ignored
    EXPECT_EQ(win->GetTaken(), second);
    WaitFlights();
    // Once both flights end, the first card is back in the row and the second is out, so the row
    // again has four cards.
    EXPECT_EQ(win->GetReturning(), -1);
    EXPECT_EQ(win->GetScroller()->GetCardCount(), 4);
    const auto& cards = win->GetScroller()->GetCards();
    EXPECT_NE(std::find(cards.begin(), cards.end(), win->GetPreset(first)->GetCardTrigger()), cards.end());
    EXPECT_EQ(std::find(cards.begin(), cards.end(), win->GetPreset(second)->GetCardTrigger()), cards.end());
}

TEST_F(FlexTest, WithNoValidCurrentCardTheRowGlidesTowardAMiddleCard) {
    struct { int presets; bool glides; float speed; } cases[] = {
        {5, true, -0.5f},    // c = 1, D = 1/3 - 0.5 in float
        {2, false, 0.0f},
    };
    for (const auto& c : cases) {
        Load(c.presets);
        CColorObj object;
        win->ShowForObject(&object, 0, 1);
        // The frame after the presets panel arrives takes the current card; here there is none.
        for (int i = 0; i < 200 && win->GetCurve(CColorWinMoreFlex::kPresets)->GetState() != CCurveMan::kAtEnd; ++i)
            Frame();
        // A current index of -1 with zero speed sets up the state with no valid current card. One
        // update of only 0.0001 s then shows the row's response before it has moved noticeably.
        win->GetScroller()->SetCurrentIndex(-1);
        win->GetScroller()->SetSpeed(0.0f);
        NextInput(0.0001f);
        win->Update(0.0001f, cursor.get());
        EXPECT_EQ(win->GetTaken(), -1) << c.presets;
        // With five presets the row gets a deceleration of 0.75 and a negative speed. With two
        // presets its speed stays exactly 0.
        if (c.glides) {
            EXPECT_FLOAT_EQ(win->GetScroller()->GetDeceleration(), 0.75f);
            EXPECT_NEAR(win->GetScroller()->GetSpeed(), c.speed, 1e-3f);
        } else {
            EXPECT_EQ(win->GetScroller()->GetSpeed(), 0.0f);
        }
    }
}

// OK on an article charges its 150 cost once. Money is checked again after 60 frames of slide-out,
// so a charge repeated during the closing frames would show. The preview object is shown and drawn
// while the object curve runs forward.
TEST_F(FlexTest, OkOnAnArticleBuysOncePerClickThenSlidesOut) {
    Load(3);
    MakePersonage();
    CArticle article;
    article.m_cost = 150;
    article.m_preview = std::make_unique<CColorObj>();
    const int32_t before = Money();
    win->ShowForArticle(&article, 1, 1);
    EXPECT_EQ(win->GetObject(), article.m_preview.get());
    EXPECT_EQ(win->GetDrawObject(), 1);
    EXPECT_EQ(win->GetCurve(CColorWinMoreFlex::kObject)->GetState(), CCurveMan::kForward);
    SlideIn();
    ClickOk();
    EXPECT_EQ(Money(), before - 150);
    EXPECT_EQ(win->GetCurve(CColorWinMoreFlex::kMain)->GetState(), CCurveMan::kBackward);
    Frames(60);
    EXPECT_EQ(Money(), before - 150);
    EXPECT_FALSE(win->GetVisible());
}

// When ShowForPlace gets a non-null owner pointer, OK starts the slide-out and charges nothing.
TEST_F(FlexTest, WithAnOwnerOkOnlyCloses) {
    Load(3);
    MakePersonage();
    CArticle article;
    article.m_cost = 150;
    CColorObj object;
    int owner = 0;
    const int32_t before = Money();
    win->ShowForPlace(&object, &article, &owner, 0, 1);
    EXPECT_EQ(win->GetDrawObject(), 1);
    EXPECT_EQ(win->GetCurve(CColorWinMoreFlex::kTickets)->GetState(), CCurveMan::kIdle);   // no slide flag
    SlideIn();
    ClickOk();
    EXPECT_EQ(Money(), before);
    EXPECT_EQ(win->GetCurve(CColorWinMoreFlex::kMain)->GetState(), CCurveMan::kBackward);
}

// With a null owner pointer the same place window charges the article's 400 on OK.
TEST_F(FlexTest, WithoutAnOwnerAPlaceWindowBuysOnOk) {
    Load(3);
    MakePersonage();
    CArticle article;
    article.m_cost = 400;
    CColorObj object;
    const int32_t before = Money();
    win->ShowForPlace(&object, &article, nullptr, 0, 1);
    SlideIn();
    ClickOk();
    EXPECT_EQ(Money(), before - 400);
}

TEST_F(FlexTest, BackSlidesOutWithoutBuying) {
    Load(3);
    MakePersonage();
    CArticle article;
    article.m_cost = 400;
    article.m_preview = std::make_unique<CColorObj>();
    const int32_t before = Money();
    win->ShowForArticle(&article, 1, 1);
    SlideIn();
    ClickBack();
    EXPECT_EQ(win->GetCurve(CColorWinMoreFlex::kMain)->GetState(), CCurveMan::kBackward);
    EXPECT_EQ(Money(), before);
}

// Closing while a take flight and a return flight both run ends both at once. Both curves become
// null and nothing is returning, but the new card stays taken and the returning card rejoins the
// row.
TEST_F(FlexTest, ACloseDuringCardFlightsFinishesThem) {
    Load(5);
    CColorObj object;
    win->ShowForObject(&object, 1, 1);
    SlideIn();
    const int first = win->GetTaken();
    ClickGetPreset();
    ASSERT_NE(win->GetReturnCurve(), nullptr);
    ASSERT_NE(win->GetTakeCurve(), nullptr);
    const int second = win->GetTaken();
    win->Close();
    EXPECT_EQ(win->GetTakeCurve(), nullptr);
    EXPECT_EQ(win->GetReturnCurve(), nullptr);
    EXPECT_EQ(win->GetReturning(), -1);
    EXPECT_EQ(win->GetTaken(), second);   // the new card stays taken
    const auto& cards = win->GetScroller()->GetCards();
    EXPECT_EQ(win->GetScroller()->GetCardCount(), 4);   // the returning card is back in the row
    EXPECT_NE(std::find(cards.begin(), cards.end(), win->GetPreset(first)->GetCardTrigger()), cards.end());
    EXPECT_FALSE(win->GetVisible());
    // Opened again, a card can be taken.
    win->ShowForObject(&object, 1, 1);
    SlideIn();
    ClickGetPreset();
    EXPECT_NE(win->GetTakeCurve(), nullptr);
    EXPECT_EQ(win->GetReturning(), second);
}

TEST_F(FlexTest, CardsAreDrawnByPanelDepthAndByTheirTriggerWithoutAPanel) {
    // A model file without the card panel: every card goes by its trigger.
    std::ifstream in(SourceDir() / "Data" / "Models" / "Vm_hue_menu_01.QELM");
    std::string line, kept;
    while (std::getline(in, line))
        if (line.find("\"panel_kartochka_def\"") == std::string::npos) kept += line + "\n";
    Write("Vm_hue_menu_01.QELM", kept);
    Load(3);
    ASSERT_EQ(win->GetPreset(0)->GetPanel(), nullptr);
    ASSERT_NE(win->GetPreset(0)->GetCardTrigger(), nullptr);
    // With trigger Y values of 300, 100 and 200, sorting by depth gives draw order 1, 2, 0, which
    // is ascending Y.
    const float ys[] = {300, 100, 200};
    for (int i = 0; i < 3; ++i) win->GetPreset(i)->GetCardTrigger()->SetPositionY3D(ys[i]);
    win->SortPresetsByDepth();
    EXPECT_EQ(win->GetDrawOrder(), (std::vector<int>{1, 2, 0}));
    // Showing with a null object, then rendering, runs the panel-less drawing path.
    win->ShowForObject(nullptr, 0, 1);
    Frames(3);
    win->Render();   // cards without panels draw their swatches only
}

// The null device logs every draw. Render must add more than 21 draws while visible, and none once
// the window has hidden.
TEST_F(FlexTest, TheScrolledRowIsDrawnAndTheStandCardActive) {
    Load(3);
    CColorObj object;
    win->ShowForObject(&object, 1, 1);
    SlideIn();
    auto* dev = static_cast<qelcore::CNullRenderDevice*>(core->GetRender()->GetDevice());
    const size_t before = dev->Draws().size();
    win->Render();
    EXPECT_GT(dev->Draws().size(), before + 3 * 7);   // three cards of three swatches each, and the widgets
    win->Hide();
    Frames(60);
    const size_t closed = dev->Draws().size();
    win->Render();
    EXPECT_EQ(dev->Draws().size(), closed);
}

} // namespace cwtest
