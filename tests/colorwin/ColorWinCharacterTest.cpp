// The flexible colour window as the colour step of character creation: opened
// and closed by the curtain, editing the player's body colours, handing over
// to the city map or back to the body chooser.
#include "FlexFixture.h"
#include "qelgame/GUISlider.h"

namespace cwtest {

// Open loads the cards with a flag for four swatches. It makes the character with argument 1 for
// three-swatch cards and 0 for four-swatch cards, shows the window for character creation, then
// runs two frames and waits out the flights so that a card is on the stand.
class CharacterTest : public FlexTest {
protected:
    void Open(int four = 0) {
        Load(4, four);
        MakePersonage(four ? 0 : 1);
        win->ShowForCharacter();
        Frames(2);
        WaitFlights();
        ASSERT_NE(Taken(), nullptr);
    }
    // At most 200 steps of 0.02 s, so 4 s of curtain time. It stops as soon as the curtain is no
    // longer active.
    void RunCurtain() {
        for (int i = 0; i < 200 && g_blind->m_active; ++i) g_blind->Update(0.02f);
    }
};

// No frame runs before the curve checks, so all four curves must already be at their end the
// moment ShowForCharacter returns.
TEST_F(CharacterTest, OpensSlidInWithTheCardOnTheStand) {
    Load(4);
    MakePersonage();
    win->ShowForCharacter();
    EXPECT_EQ(win->IsClosed(), 0);
    EXPECT_TRUE(win->GetVisible());
    EXPECT_EQ(win->IsCharacterMode(), 1);
    for (auto c : {CColorWinMoreFlex::kMain, CColorWinMoreFlex::kPanel, CColorWinMoreFlex::kBackButton,
                   CColorWinMoreFlex::kPresets})
        EXPECT_EQ(win->GetCurve(c)->GetState(), CCurveMan::kAtEnd) << c;
    EXPECT_EQ(win->GetChild(L"PresetsBack")->GetPosition3D(), qelmath::Vec3(73, 200, 165));
    // Plates beside the three live swatches of the first window's cards.
    EXPECT_FLOAT_EQ(win->GetChild(L"Substrate0")->GetPosition3D().z, 205.0f);
    EXPECT_FLOAT_EQ(win->GetChild(L"Name1")->GetPosition3D().z, 160.0f);
    EXPECT_FLOAT_EQ(win->GetChild(L"Substrate3")->GetPosition3D().z, 115.0f);
    Frames(2);   // the row settles its current card, then it is taken
    WaitFlights();
    const CColorPreset* card = Taken();
    ASSERT_NE(card, nullptr);
    // After the flight, the taken card's trigger stands at (75, 161), within 0.01 on each axis.
    EXPECT_NEAR(card->GetCardTrigger()->GetPosition3D().x, 75.0f, 1e-2f);
    EXPECT_NEAR(card->GetCardTrigger()->GetPosition3D().z, 161.0f, 1e-2f);
}

// Runs once with three-swatch cards and once with four-swatch cards. Open makes the window and the
// character anew on each pass.
TEST_F(CharacterTest, TakingACardCopiesItsColoursToTheBody) {
    for (int four = 0; four < 2; ++four) {
        Open(four);
        const CColorPreset* card = Taken();
        // With four swatches, swatch i goes to body colour i. With three, swatches 0, 2 and 4 go
        // to body colours 0, 1 and 3.
        if (four) {
            for (int i = 0; i < 4; ++i) ExpectColor(BodyColor(i), card->GetColor(i), 2e-4f);
        } else {
            ExpectColor(BodyColor(0), card->GetColor(0), 2e-4f);
            ExpectColor(BodyColor(1), card->GetColor(2), 2e-4f);
            ExpectColor(BodyColor(3), card->GetColor(4), 2e-4f);
            ExpectColor(BodyColor(2), {0, 0, 0, 0});   // not edited by a three-swatch card
        }
        // The window and the character are dropped, and the global is cleared so that the next
        // Open does not meet a deleted character.
        win.reset();
        delete g_pPersonage;
        g_pPersonage = nullptr;
    }
}

TEST_F(CharacterTest, FourSwatchCardsGetPlatesInARow) {
    Load(4, 1);
    MakePersonage(0);
    // Plate 0's height b is read before the window shows. Each later plate and name must stand 32
    // lower per step, so plate 3 stands at b - 96.
    const float b = win->GetChild(L"Substrate0")->GetPosition3D().z;
    win->ShowForCharacter();
    for (int i = 1; i < 4; ++i) {
        EXPECT_FLOAT_EQ(win->GetChild(L"Substrate" + std::to_wstring(i))->GetPosition3D().z, b - 32.0f * i);
        EXPECT_FLOAT_EQ(win->GetChild(L"Name" + std::to_wstring(i))->GetPosition3D().z, b - 32.0f * i);
    }
}

// Selecting swatch 2 makes the sliders target body colour 1. One frame applies the slider values,
// and the expected colour is computed from the same hue, saturation and light values. Body colour
// 0 is captured before the frame to prove that it is left alone.
TEST_F(CharacterTest, TheSlidersEditTheBodyColourOfTheSelectedSwatch) {
    Open();
    CColorPreset* card = Taken();
    card->SetSelected(2);   // swatch 2 of a three-swatch card is body colour 1
    win->GetSliderHue()->SetValue(100.0f);
    win->GetSliderSaturation()->SetValue(0.5f);
    win->GetSliderLight()->SetValue(0.3f);
    const SColorRGBA body0 = BodyColor(0);
    Frame();
    const SColorRGBA c = HslToRgba(100.0f, 0.5f, 0.3f);
    ExpectColor(BodyColor(1), c);
    ExpectColor(card->GetColor(2), c);
    ExpectColor(BodyColor(0), body0);
}

TEST_F(CharacterTest, ClickingASwatchOfTheStandCardLoadsItIntoTheSliders) {
    Open(1);
    CColorPreset* card = Taken();
    card->SetColor(3, {0.2f, 0.6f, 0.4f, 1.0f});
    win->Render();   // places the swatch triggers on the card
    const qelmath::Vec3 at = card->GetSwatchTrigger(3)->GetPosition3D();
    // Below the middle of swatch 3, where swatch 2 does not reach.
    const float h = 16.0f * card->GetCardTrigger()->GetScaleX();
    Click(at.x, at.z - h);
    EXPECT_EQ(card->GetSelected(), 3);
    float hue = 0, s = 0, l = 0;
    // The expected slider values come from the same colour converted back. Hue is allowed a
    // tolerance of 1e-3, while saturation and light get 1e-4.
    ColorToSliderValues({0.2f, 0.6f, 0.4f, 1.0f}, hue, s, l);
    EXPECT_NEAR(win->GetSliderHue()->GetValue(), hue, 1e-3f);
    EXPECT_NEAR(win->GetSliderSaturation()->GetValue(), s, 1e-4f);
    EXPECT_NEAR(win->GetSliderLight()->GetValue(), l, 1e-4f);
    // On a four-swatch card, the click also carries swatch 3's colour into body colour 3.
    ExpectColor(BodyColor(3), {0.2f, 0.6f, 0.4f, 1.0f});
}

// Hide leaves the main curve at its end. In this setup Ok does not start the curtain or fill the
// colour window's slot, and the window stays shown.
TEST_F(CharacterTest, HideDoesNothingAndOkWaitsForTheCityMap) {
    Open();
    win->Hide();
    EXPECT_EQ(win->GetCurve(CColorWinMoreFlex::kMain)->GetState(), CCurveMan::kAtEnd);
    g_blind = CreateBlind(core.get());
    ASSERT_NE(g_blind, nullptr);
    ClickOk();   // no city map yet: nothing is handed over
    EXPECT_EQ(g_blind->m_active, 0);
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotColorWin], nullptr);
    EXPECT_TRUE(win->GetVisible());
    EXPECT_EQ(win->IsClosed(), 0);
}

TEST_F(CharacterTest, OkHandsOverToTheCityMapThroughTheCurtain) {
    Open();
    g_blind = CreateBlind(core.get());
    ASSERT_NE(g_blind, nullptr);
    SFakeScreen map;
    // With a city map target set, Ok puts the map and this window into their curtain slots and
    // starts the curtain. PresetsBack keeps its character height until the curtain has run.
    CColorWinMoreFlex::s_cityMapTarget = &map;
    ClickOk();
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotMainFrame], &map);
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotColorWin], win.get());
    EXPECT_EQ(g_blind->m_active, 1);
    const float z = win->GetChild(L"PresetsBack")->GetPosition3D().z;
    EXPECT_FLOAT_EQ(z, 165.0f);
    RunCurtain();
    // Once the curtain has run, the map has been shown exactly once and the window is closed,
    // hidden and out of character mode.
    EXPECT_EQ(map.shows, 1);
    EXPECT_EQ(win->IsClosed(), 1);
    EXPECT_FALSE(win->GetVisible());
    EXPECT_EQ(win->IsCharacterMode(), 0);
    EXPECT_NE(win->GetChild(L"PresetsBack")->GetPosition3D().z, 165.0f);   // back at its own height
}

TEST_F(CharacterTest, BackReturnsToTheBodyChooser) {
    Open();
    g_blind = CreateBlind(core.get());
    SFakeScreen chooser;
    CColorWinMoreFlex::s_bodyChooserTarget = &chooser;
    // Back fills the body chooser's slot instead of the map's, and running the curtain shows the
    // chooser once.
    ClickBack();
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotChooseBody], &chooser);
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotColorWin], win.get());
    RunCurtain();
    EXPECT_EQ(chooser.shows, 1);
    EXPECT_EQ(win->IsClosed(), 1);
}

// Without a character, a slider change, a frame and a render must all run through, and a card is
// still taken.
TEST_F(CharacterTest, WithoutAPlayerCharacterNothingIsWritten) {
    Load(4);
    win->ShowForCharacter();
    Frames(2);   // the row settles its current card, then it is taken
    WaitFlights();
    win->GetSliderLight()->SetValue(0.1f);
    Frame();
    win->Render();
    EXPECT_NE(Taken(), nullptr);
}

TEST_F(CharacterTest, WithoutACityMapOkClosesTheWindowAndReopensTheMainMenu) {
    Open();
    g_blind = CreateBlind(core.get());
    ASSERT_NE(g_blind, nullptr);
    SFakeScreen menu;
    CColorWinMoreFlex::s_mainMenuTarget = &menu;
    ClickOk();
    // With only a main menu target set, the menu and the window take their slots while the map
    // slot stays empty.
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotWelcome], &menu);
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotColorWin], win.get());
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotMainFrame], nullptr);
    RunCurtain();
    // The static target is cleared once the curtain has run, so later tests do not find this local
    // screen.
    CColorWinMoreFlex::s_mainMenuTarget = nullptr;
    EXPECT_EQ(menu.shows, 1);
    EXPECT_EQ(win->IsClosed(), 1);
    EXPECT_FALSE(win->GetVisible());
}

} // namespace cwtest
