// SPDX-License-Identifier: GPL-3.0-or-later
// The flexible colour window as the colour step of character creation: opened
// and closed by the curtain, editing the player's body colours, handing over
// to the city map or back to the body chooser.
#include <array>

#include "BodyColorPlates.h"
#include "CardColors.h"
#include "CharacterColors.h"
#include "DrawnBoxes.h"
#include "FlexFixture.h"
#include "LookEditing.h"
#include "qelcore/RenderSystem.h"
#include "qelgame/GUILabel.h"
#include "qelgame/GUISlider.h"

namespace cwtest {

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
    void RunCurtain() {
        for (int i = 0; i < 200 && g_blind->m_active; ++i) g_blind->Update(0.02f);
    }
};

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
    const qelmath::Vec3 stand(CColorWinMoreFlex::kCharacterPresetsX, 200, CColorWinMoreFlex::kCharacterPresetsZ);
    EXPECT_EQ(win->GetChild(L"PresetsBack")->GetPosition3D(), stand);
    Frames(2);   // the row settles its current card, then it is taken
    WaitFlights();
    const CColorPreset* card = Taken();
    ASSERT_NE(card, nullptr);
    EXPECT_NEAR(card->GetCardTrigger()->GetPosition3D().x, stand.x + 2.0f, 1e-2f);
    EXPECT_NEAR(card->GetCardTrigger()->GetPosition3D().z, stand.z - 4.0f, 1e-2f);
}

// The card and its name plates stand clear of the sliders (whose thumbs reach x 192) and
// inside the backdrop (x up to 500); each plate is level with the swatch it names.
TEST_F(CharacterTest, NamePlatesSitBesideTheirSwatchesClearOfTheSliders) {
    for (int four = 0; four < 2; ++four) {
        Open(four);
        win->Render();   // places the swatches
        const CColorPreset* card = Taken();
        EXPECT_GT(card->GetCardTrigger()->GetPosition3D().x - 24.0f, 192.0f);
        // Plate n names body colour n.
        for (auto [swatch, plate] : SwatchBodyPairs(four)) {
            for (const wchar_t* kind : {L"Substrate", L"Name"}) {
                const qelmath::Vec3 p = win->GetChild(kind + std::to_wstring(plate))->GetPosition3D();
                EXPECT_NEAR(p.z, card->GetSwatchTrigger(swatch)->GetPosition3D().z, 1e-2f) << four << plate;
                EXPECT_GT(p.x - 55.0f, card->GetCardTrigger()->GetPosition3D().x + 24.0f);
                EXPECT_LE(p.x + 55.0f, 500.0f);
            }
        }
        win.reset();
        delete g_pPersonage;
        g_pPersonage = nullptr;
    }
}

// One drawn frame holds the card on the stand and every name plate beside it: no plate
// hangs out of the presets box, for three swatches and for four.
TEST_F(CharacterTest, TheCardAndItsNamePlatesStandInsideOneDrawnBox) {
    for (int four = 0; four < 2; ++four) {
        Open(four);
        win->Render();   // places the swatches
        auto& dev = *static_cast<qelcore::CNullRenderDevice*>(core->GetRender()->GetDevice());
        rwtest::SDrawnBox need;
        for (auto [swatch, plate] : SwatchBodyPairs(four)) {
            const qelmath::Vec3 at = Taken()->GetSwatchTrigger(swatch)->GetPosition3D();
            need.Add(at.x, at.z);
            need.Add(rwtest::DrawnBox(dev, [&] { win->GetChild(L"Substrate" + std::to_wstring(plate))->Render(); }));
        }
        ASSERT_FALSE(need.Empty());
        bool held = false;
        for (const rwtest::SDrawnBox& b : rwtest::DrawnTriangles(dev, [&] { win->Render(); }))
            held = held || (b.r - b.l < 1000.0f && b.l <= need.l && b.r >= need.r && b.b <= need.b && b.t >= need.t);
        EXPECT_TRUE(held) << "nothing short of the whole backdrop frames " << need << (four ? " (four)" : " (three)");
        win.reset();
        delete g_pPersonage;
        g_pPersonage = nullptr;
    }
}

// Opening gives her nothing of its own; the card that lands on the stand gives her its
// colours, the first one too; a card taken after it gives her its own, and a three-swatch
// card leaves the lip colour it has no swatch for as it was.
TEST_F(CharacterTest, TakingACardCopiesItsColoursToTheBody) {
    for (int four = 0; four < 2; ++four) {
        SCOPED_TRACE(four);
        Load(4, four);
        MakePersonage(four ? 0 : 1);
        const SColorRGBA lips = {0.1f, 0.2f, 0.3f, 1.0f};
        SetCharacterBodyColor(kBodyLips, lips);
        std::array<SColorRGBA, 4> before{};
        for (int i = 0; i < 4; ++i) before[static_cast<size_t>(i)] = BodyColor(i);
        win->ShowForCharacter();
        for (int i = 0; i < 4; ++i) ExpectColor(BodyColor(i), before[static_cast<size_t>(i)]);
        Frames(2);
        WaitFlights();
        const CColorPreset* first = Taken();
        ASSERT_NE(first, nullptr);
        // The card keeps the presets file's colours (PresetsXml: red 10 p + c).
        EXPECT_NEAR(first->GetColor(0).g, 20.0f / 255.0f, 1e-4f);
        for (auto [swatch, body] : SwatchBodyPairs(four)) ExpectColor(BodyColor(body), first->GetColor(swatch));
        ClickGetPreset();
        WaitFlights();
        const CColorPreset* card = Taken();
        ASSERT_NE(card, first);
        for (auto [swatch, body] : SwatchBodyPairs(four)) ExpectColor(BodyColor(body), card->GetColor(swatch));
        if (!four) ExpectColor(BodyColor(kBodyLips), lips);
        win.reset();
        delete g_pPersonage;
        g_pPersonage = nullptr;
    }
}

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
    // Below the middle of swatch 3 (30 high), away from swatch 2 above it.
    const float h = 10.0f * card->GetCardTrigger()->GetScaleX();
    Click(at.x, at.z - h);
    EXPECT_EQ(card->GetSelected(), 3);
    // The name plate of the colour being edited stands out.
    const auto* name = dynamic_cast<const qelgame::CGUILabel*>(
        win->GetChild(L"Name" + std::to_wstring(BodyColorOfSwatch(card->GetMode(), 3))));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->GetColor(), CBodyColorPlates::kMarkedName);
    float hue = 0, s = 0, l = 0;
    ColorToSliderValues({0.2f, 0.6f, 0.4f, 1.0f}, hue, s, l);
    EXPECT_NEAR(win->GetSliderHue()->GetValue(), hue, 1e-3f);
    EXPECT_NEAR(win->GetSliderSaturation()->GetValue(), s, 1e-4f);
    EXPECT_NEAR(win->GetSliderLight()->GetValue(), l, 1e-4f);
    ExpectColor(BodyColor(3), {0.2f, 0.6f, 0.4f, 1.0f});
}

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
    CColorWinMoreFlex::s_cityMapTarget = &map;
    ClickOk();
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotMainFrame], &map);
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotColorWin], win.get());
    EXPECT_EQ(g_blind->m_active, 1);
    const float z = win->GetChild(L"PresetsBack")->GetPosition3D().z;
    EXPECT_FLOAT_EQ(z, CColorWinMoreFlex::kCharacterPresetsZ);
    RunCurtain();
    EXPECT_EQ(map.shows, 1);
    EXPECT_EQ(win->IsClosed(), 1);
    EXPECT_FALSE(win->GetVisible());
    EXPECT_EQ(win->IsCharacterMode(), 0);
    EXPECT_NE(win->GetChild(L"PresetsBack")->GetPosition3D().z, CColorWinMoreFlex::kCharacterPresetsZ);   // back at its own height
}

TEST_F(CharacterTest, BackReturnsToTheBodyChooser) {
    Open();
    g_blind = CreateBlind(core.get());
    SFakeScreen chooser;
    CColorWinMoreFlex::s_bodyChooserTarget = &chooser;
    ClickBack();
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotChooseBody], &chooser);
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotColorWin], win.get());
    RunCurtain();
    EXPECT_EQ(chooser.shows, 1);
    EXPECT_EQ(win->IsClosed(), 1);
}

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
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotWelcome], &menu);
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotColorWin], win.get());
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotMainFrame], nullptr);
    RunCurtain();
    CColorWinMoreFlex::s_mainMenuTarget = nullptr;
    EXPECT_EQ(menu.shows, 1);
    EXPECT_EQ(win->IsClosed(), 1);
    EXPECT_FALSE(win->GetVisible());
}

} // namespace cwtest
namespace cwtest {
// The cards left in the row lie within the camera's depth range (below 1000) and in
// front of the window's panels (about 200) once the row has settled.
TEST_F(CharacterTest, TheCardsInTheRowAreInView) {
    Open(1);
    for (int k = 0; k < 60; ++k) win->Update(0.016f, nullptr);
    int inRow = 0;
    for (int i = 0; i < 4; ++i) {
        if (win->GetPreset(i) == Taken()) continue;
        const float y = win->GetPreset(i)->GetCardTrigger()->GetPosition3D().y;
        EXPECT_LT(y, 999.0f) << i;
        inRow += y > 205.0f;
    }
    EXPECT_GE(inRow, 2);
}
} // namespace cwtest
