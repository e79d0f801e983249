// SPDX-License-Identifier: GPL-3.0-or-later
// The body colour picker: defaults on opening, the buttons and the sliders
// editing body colours, the three-colour layout and the hand-over on Done.
#include "Blind.h"
#include "CharacterColors.h"
#include "BodyColorPlates.h"
#include "ChooseBodyColorWin.h"
#include "ChooseGender.h"
#include "qelgame/GUILabel.h"
#include "ColorWinFixture.h"
#include "ColorWinMoreFlex.h"
#include "FlexFixture.h"
#include "LogSourceLine.h"
#include "Personage.h"
#include "VelmoRegistry.h"
#include "qelgame/GUISlider.h"

namespace cwtest {

// Replaces the global personage with a fresh one and clears the overlay blind and city-map target
// for each test. The saved globals are restored afterwards, so tests can delete or swap them
// freely.
class PickerTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        savedPersonage = g_pPersonage;
        savedOverlay = g_overlayBlind;
        g_overlayBlind = nullptr;
        g_pPersonage = new CPersonage(nullptr, nullptr);
        // s_cityMapTarget is a static. Clearing it here and in TearDown makes Done's hand-over
        // depend only on what a test sets.
        CColorWinMoreFlex::s_cityMapTarget = nullptr;
        win = std::make_unique<CChooseBodyColorWin>(core.get());
        // LoadFromXml also returns 0 when the layout file is missing, so the tests check loading
        // by the buttons it creates.
        ASSERT_EQ(win->LoadFromXml(), 0);
    }
    void TearDown() override {
        // The window goes first, then the personage and blind that the test may have created or
        // replaced.
        win.reset();
        delete g_pPersonage;
        delete g_overlayBlind;
        g_pPersonage = savedPersonage;
        g_overlayBlind = savedOverlay;
        CColorWinMoreFlex::s_cityMapTarget = nullptr;
        CoreTest::TearDown();
    }
    void Frame(float dt = 0.02f) {
        NextInput(dt);
        win->Update(dt, cursor.get());
    }
    // Three frames let the move, the press and the release each be seen by a separate update.
    void Click(float x, float z) {
        MoveTo(x, z);
        Frame();
        Button(true);
        Frame();
        Button(false);
        Frame();
    }
    SColorRGBA Body(int i) const {
        // bodyColors is a flat float array of RGBA fours. Colour i starts at 4 * i, so colour 3
        // starts at offset 12.
        const float* c = g_pPersonage->Data().bodyColors + 4 * i;
        return {c[0], c[1], c[2], c[3]};
    }
    void SetBody(int i, const SColorRGBA& c) {
        float* out = g_pPersonage->Data().bodyColors + 4 * i;
        out[0] = c.r; out[1] = c.g; out[2] = c.b; out[3] = c.a;
    }
    // Her gender as the gender window's button gives it (no curtain here: the click only stores it).
    void ChooseGenderByClick(int gender) {
        CChooseGender genders(core.get());
        genders.LoadForm();
        genders.Show();
        // Gender 1 is the BMale button and gender 0 the BFemale one.
        const qelgame::CGUIBaseObject* button = genders.GetChild(gender ? L"BMale" : L"BFemale");
        ASSERT_NE(button, nullptr);
        float l = 0, b = 0, r = 0, t = 0;
        ASSERT_TRUE(button->GetRect(l, b, r, t));
        MoveTo((l + r) / 2, (b + t) / 2);
        // Step 0 updates with the cursor resting on the button, step 1 with it pressed and step 2
        // with it released.
        for (int step : {0, 1, 2}) {
            if (step > 0) Button(step == 1);
            NextInput();
            genders.Update(0.02f, cursor.get());
        }
        ASSERT_EQ(g_pPersonage->Data().gender, gender);
    }
    // The window reads the new slider values on the next Frame.
    void SetSliders(float h, float s, float l) {
        win->GetSliderHue()->SetValue(h);
        win->GetSliderSaturation()->SetValue(s);
        win->GetSliderLight()->SetValue(l);
    }
    static void Same(const SColorRGBA& a, const SColorRGBA& b, float tol = 1e-5f) {
        EXPECT_NEAR(a.r, b.r, tol); EXPECT_NEAR(a.g, b.g, tol); EXPECT_NEAR(a.b, b.b, tol); EXPECT_NEAR(a.a, b.a, tol);
    }

    std::unique_ptr<CChooseBodyColorWin> win;
    CPersonage* savedPersonage = nullptr;
    CBlind* savedOverlay = nullptr;
};

// Small buttons stand at x 150, from z 150 down in steps of 32 (150, 118, 86, 54), and big ones in
// steps of 45 (150, 105, 60). Part 1 is current before any click.
TEST_F(PickerTest, LoadsClosedWithItsButtonsInAColumn) {
    EXPECT_EQ(win->IsClosed(), 1);
    EXPECT_FALSE(win->GetVisible());
    EXPECT_EQ(win->GetCurrentPart(), 1);
    EXPECT_EQ(win->GetThreeColorLayout(), 0);
    for (int i = 0; i < 4; ++i) {
        CColorButton* b = win->GetSmallButton(i);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->GetKind(), CColorButton::kSmall);
        ASSERT_NE(b->GetLayoutButton(), nullptr);
        EXPECT_EQ(b->GetLayoutButton()->GetPosition3D(), qelmath::Vec3(150, 200, 150 - 32.0f * i));
        EXPECT_NE(b->GetNormalModel(), nullptr);
        EXPECT_NE(b->GetPressedModel(), nullptr);
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(win->GetBigButton(i)->GetKind(), CColorButton::kBig);
        EXPECT_EQ(win->GetBigButton(i)->GetLayoutButton()->GetPosition3D(), qelmath::Vec3(150, 200, 150 - 45.0f * i));
    }
}

// Show overwrites whatever colours the personage had with kDefaultBodyColors, and the third big
// button mirrors body colour 3.
TEST_F(PickerTest, OpeningResetsTheBodyColoursToTheDefaults) {
    for (int i = 0; i < 4; ++i) SetBody(i, {0.9f, 0.9f, 0.1f, 1.0f});
    win->Show();
    EXPECT_EQ(win->IsClosed(), 0);
    EXPECT_TRUE(win->GetVisible());
    for (int i = 0; i < 4; ++i) {
        Same(Body(i), kDefaultBodyColors[static_cast<size_t>(i)]);
        Same(win->GetSmallButton(i)->GetColor(), Body(i));
    }
    Same(win->GetBigButton(2)->GetColor(), Body(3));
    win->HideForm();
    EXPECT_EQ(win->IsClosed(), 1);
}

// With part 1 current from loading, the sliders write HSL(200, 0.6, 0.4) into body colour 1 and
// its small button. The other three colours keep their defaults.
TEST_F(PickerTest, BeforeAnyClickTheSlidersEditBodyColourOne) {
    win->Show();
    SetSliders(200.0f, 0.6f, 0.4f);
    Frame();
    const SColorRGBA c = HslToRgba(200.0f, 0.6f, 0.4f);
    Same(Body(1), c);
    Same(win->GetSmallButton(1)->GetColor(), c);
    for (int i : {0, 2, 3}) Same(Body(i), kDefaultBodyColors[static_cast<size_t>(i)]);
}

// z = 150 - 96 = 54 is small button 3. Clicking it loads its colour into the sliders without
// changing the colour, and a later light value of 0.8 is written back as that colour's lightness.
TEST_F(PickerTest, ClickingAButtonLoadsItsColourAndMakesItCurrent) {
    win->Show();
    Frame();
    Click(150, 150 - 32 * 3);
    EXPECT_EQ(win->GetCurrentPart(), 3);
    float h = 0, s = 0, l = 0;
    ColorToSliderValues(kDefaultBodyColors[3], h, s, l);
    EXPECT_NEAR(win->GetSliderHue()->GetValue(), h, 1e-3f);
    EXPECT_NEAR(win->GetSliderLight()->GetValue(), l, 1e-4f);
    Same(Body(3), kDefaultBodyColors[3], 1e-4f);   // read back unchanged
    win->GetSliderLight()->SetValue(0.8f);
    Frame();
    EXPECT_NEAR(RgbToHsl(Body(3).r, Body(3).g, Body(3).b).light, 0.8f, 1e-4f);
}

// The name of the body colour the sliders edit stands out from the others.
TEST_F(PickerTest, TheNameOfTheEditedColourIsMarked) {
    win->Show();
    Frame();
    // Collects the indices of the Name0 to Name3 labels drawn in kMarkedName, and exactly one is
    // expected.
    auto marked = [this] {
        std::vector<int> names;
        for (int i = 0; i < 4; ++i)
            if (const auto* l = dynamic_cast<const qelgame::CGUILabel*>(win->GetChild(L"Name" + std::to_wstring(i)));
                l && l->GetColor() == CBodyColorPlates::kMarkedName)
                names.push_back(i);
        return names;
    };
    EXPECT_EQ(marked(), std::vector<int>{1});
    Click(150, 150 - 32 * 3);
    EXPECT_EQ(marked(), std::vector<int>{3});
}

// In the three-colour layout, the third big button at z 60 makes part 2 current but edits body
// colour 3, while body colour 2 keeps its default. A click on small button 3 leaves part 2
// current.
TEST_F(PickerTest, TheThreeColourLayoutSkipsBodyColourTwo) {
    win->SetThreeColorLayout(1);
    win->Show();
    Frame();
    Click(150, 60);   // the third big button
    EXPECT_EQ(win->GetCurrentPart(), 2);
    SetSliders(30.0f, 1.0f, 0.5f);
    Frame();
    const SColorRGBA c = HslToRgba(30.0f, 1.0f, 0.5f);
    Same(Body(3), c);
    Same(win->GetBigButton(2)->GetColor(), c);
    Same(Body(2), kDefaultBodyColors[2]);
    Click(150, 150 - 32 * 3);   // small buttons do not answer in this layout
    EXPECT_EQ(win->GetCurrentPart(), 2);
}

// For gender 1 the plates follow the big-button spacing: Substrate0 at 150 = 105 + 45, Name1 at
// 105 and Substrate3 at 60. For gender 0, Name3 lies 96 = 3 × 32 below Substrate0, which is the
// small-button spacing.
TEST_F(PickerTest, PlatesFollowTheLayoutOfTheCharactersGender) {
    ChooseGenderByClick(1);
    win->Show();
    EXPECT_FLOAT_EQ(win->GetChild(L"Substrate0")->GetPosition3D().z, 105.0f + 45.0f);
    EXPECT_FLOAT_EQ(win->GetChild(L"Name1")->GetPosition3D().z, 105.0f);
    EXPECT_FLOAT_EQ(win->GetChild(L"Substrate3")->GetPosition3D().z, 60.0f);
    ChooseGenderByClick(0);
    win->Show();
    const float b = win->GetChild(L"Substrate0")->GetPosition3D().z;
    EXPECT_FLOAT_EQ(win->GetChild(L"Name3")->GetPosition3D().z, b - 96.0f);
}

// The Done button at (0, -190) does nothing while no city map is set. Once one is, the blind gets
// the map and this window in its slots. Running the blind until it goes inactive, for at most 200
// updates, shows the map once and closes the window.
TEST_F(PickerTest, DoneHandsOverOnlyWhenTheCityMapExists) {
    g_overlayBlind = CreateBlind(core.get());
    ASSERT_NE(g_overlayBlind, nullptr);
    win->Show();
    Frame();
    Click(0, -190);
    EXPECT_EQ(g_overlayBlind->m_active, 0);
    SFakeScreen map;
    CColorWinMoreFlex::s_cityMapTarget = &map;
    Click(0, -190);
    EXPECT_EQ(g_overlayBlind->m_slots[CBlind::kSlotMainFrame], &map);
    EXPECT_EQ(g_overlayBlind->m_slots[CBlind::kSlotBodyColor], win.get());
    for (int i = 0; i < 200 && g_overlayBlind->m_active; ++i) g_overlayBlind->Update(0.02f);
    EXPECT_EQ(map.shows, 1);
    EXPECT_EQ(win->IsClosed(), 1);
    EXPECT_FALSE(win->GetVisible());
}

// With no personage the sliders have nowhere to write, so small button 1 stays white and drawing
// still runs.
TEST_F(PickerTest, WithoutThePlayerCharacterTheButtonsKeepTheirColours) {
    delete g_pPersonage;
    g_pPersonage = nullptr;
    win->Show();
    SetSliders(10.0f, 1.0f, 0.5f);
    Frame();
    Same(win->GetSmallButton(1)->GetColor(), {1, 1, 1, 1});
    win->Render();
}

// A core without the game data cannot find the layout, and the load is logged with the file name.
// LoadFromXml still returns 0, no buttons exist and the window stays closed. Show, Update and
// Render still run, and Load(2) returns 1.
TEST_F(PickerTest, AMissingLayoutIsLoggedAndLeavesTheWindowClosed) {
    qelgame::CGameCore bare(qelgame::EBackend::Headless);
    CChooseBodyColorWin lost(&bare);
    EXPECT_EQ(lost.LoadFromXml(), 0);
    const auto& e = qelcore::GetLogEntries();
    bool found = false;
    // Only log entries added since entriesBefore are searched, so entries from earlier tests
    // cannot match.
    for (size_t i = entriesBefore; i < e.size(); ++i)
        found |= e[i].text == L"Load Data\\Velmo\\XMLs\\ChooseBodyColorWin.xml" &&
                 rwtest::FiledAt(e[i], "ErrorAddFileAndLine");
    EXPECT_TRUE(found);
    EXPECT_EQ(lost.GetSmallButton(0), nullptr);
    EXPECT_EQ(lost.IsClosed(), 1);
    lost.Show();
    lost.Update(0.02f, nullptr);
    lost.Render();
    EXPECT_EQ(lost.Load(2), 1);
}

// Compares the first draw's texture while idle with the first draw after the button is held on
// small button 0 at (150, 150) for two frames.
TEST_F(PickerTest, AHeldButtonDrawsItsPressedModel) {
    win->Show();
    auto* dev = static_cast<qelcore::CNullRenderDevice*>(core->GetRender()->GetDevice());
    CColorButton* b = win->GetSmallButton(0);
    size_t before = dev->Draws().size();
    b->Render();
    ASSERT_GE(dev->Draws().size(), before + 1);
    const auto normalTexture = dev->Draws()[before].state.texture;
    MoveTo(150, 150);
    Frame();
    Button(true);
    Frame();
    Frame();
    before = dev->Draws().size();
    b->Render();
    ASSERT_GE(dev->Draws().size(), before + 1);
    EXPECT_NE(dev->Draws()[before].state.texture, normalTexture);
}

} // namespace cwtest
