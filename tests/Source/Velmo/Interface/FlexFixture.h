// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The flexible colour window loaded from the tree's layout with a presets file
// of the test's own, and the means to click its buttons and run its frames.
#include <sstream>
#include <utility>
#include <vector>

#include "Article.h"
#include "Blind.h"
#include "ColorObj.h"
#include "ColorPreset.h"
#include "ColorPresetEx.h"
#include "ColorWinMoreFlex.h"
#include "ColorWinFixture.h"
#include "ChooseGender.h"
#include "KeptSave.h"
#include "Personage.h"
#include "SoaringDigits.h"
#include "VelmoRegistry.h"
#include "qelgame/GUISlider.h"
#include "qelgame/TriangleObject3D.h"

namespace cwtest {

// A presets file of `count` presets; preset p, colour c is (10p + c, 20 + c, 200 - 10c).
inline std::string PresetsXml(int count, int colours = 4) {
    std::ostringstream s;
    s << "<ColorPresets><Presets>";
    for (int p = 0; p < count; ++p) {
        s << "<Preset>";
        for (int c = 0; c < colours; ++c)
            s << "<C R=\"" << 10 * p + c << "\" G=\"" << 20 + c << "\" B=\"" << 200 - 10 * c << "\"/>";
        s << "</Preset>";
    }
    s << "</Presets></ColorPresets>\n";
    return s.str();
}

// In character creation, the body colour each live swatch of the card on the stand holds:
// (swatch, body colour) of the three-swatch card (a man: skin, eyes, hair) and of the
// four-swatch card (a woman: the file's skin, lips, eyes, hair).
inline std::vector<std::pair<int, int>> SwatchBodyPairs(bool fourSwatches) {
    if (fourSwatches) return {{0, 0}, {1, 2}, {2, 1}, {3, 3}};
    return {{0, 0}, {2, 1}, {4, 3}};
}

class FlexTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        savedPersonage = g_pPersonage;
        savedBlind = g_blind;
        g_pPersonage = nullptr;
        g_blind = nullptr;
        CColorWinMoreFlex::s_cityMapTarget = nullptr;
        CColorWinMoreFlex::s_bodyChooserTarget = nullptr;
    }
    void TearDown() override {
        win.reset();
        g_soaringDigits.Clear();   // what a purchase on OK sent flying
        delete g_pPersonage;
        delete g_blind;
        g_pPersonage = savedPersonage;
        g_blind = savedBlind;
        CColorWinMoreFlex::s_cityMapTarget = nullptr;
        CColorWinMoreFlex::s_bodyChooserTarget = nullptr;
        CoreTest::TearDown();
    }
    void Load(int presets, int fourSwatches = 0) {
        Write("Presets.xml", PresetsXml(presets));
        win = std::make_unique<CColorWinMoreFlex>(core.get());
        ASSERT_EQ(win->LoadFromXml(core.get(), fourSwatches, Path("Presets.xml").c_str()), 0);
    }
    void Frame(float dt = 0.02f) {
        NextInput(dt);
        win->Update(dt, cursor.get());
    }
    void Frames(int n) { for (int i = 0; i < n; ++i) Frame(); }
    // Frames until the window is slid in and the first card has landed on the stand.
    void SlideIn() {
        for (int i = 0; i < 200 && win->GetCurve(CColorWinMoreFlex::kPresets)->GetState() != CCurveMan::kAtEnd; ++i)
            Frame();
        Frame();
        WaitFlights();
    }
    void WaitFlights() {
        for (int i = 0; i < 200 && (win->GetTakeCurve() || win->GetReturnCurve()); ++i) Frame();
    }
    void Click(float x, float z) {
        MoveTo(x, z);
        Frame();
        Button(true);
        Frame();
        Button(false);
        Frame();
        MoveTo(0, 380);
    }
    // A click on the middle of a control where it stands now (character mode lifts the buttons).
    void ClickOn(const wchar_t* name) {
        float l = 0, b = 0, r = 0, t = 0;
        ASSERT_TRUE(win->GetChild(name) && win->GetChild(name)->GetRect(l, b, r, t));
        Click((l + r) / 2, (b + t) / 2);
    }
    void ClickOk() { ClickOn(L"BOk"); }
    void ClickGetPreset() { ClickOn(L"BGetPreset"); }
    void ClickBack() { ClickOn(L"BBack"); }
    CColorPreset* Taken() { return win->GetPreset(win->GetTaken()); }
    // Her character as the scripted player kept it past the last level (thousands in the purse, most
    // of the day left), of the gender chosen as the new player's gender screen chooses it.
    void MakePersonage(int gender = 1) {
        g_pPersonage = new CPersonage(nullptr, nullptr);
        ASSERT_EQ(rwtest::PlayKeptSave(*g_pPersonage, "playthrough/career-business.vlm", 0), 1);
        // Her gender as a new player picks it: the gender screen's button clicked.
        CChooseGender chooser(core.get());
        chooser.LoadForm();
        chooser.Show();
        float l = 0, b = 0, r = 0, t = 0;
        qelgame::CGUIBaseObject* pick = chooser.GetChild(gender ? L"BMale" : L"BFemale");
        ASSERT_TRUE(pick && pick->GetRect(l, b, r, t));
        MoveTo((l + r) / 2, (b + t) / 2);
        for (int step = 0; step < 3; ++step) {
            if (step) Button(step == 1);
            NextInput();
            chooser.Update(0.02f, cursor.get());
        }
        MoveTo(0, 380);
        ASSERT_EQ(g_pPersonage->Data().gender, gender);
    }
    int32_t Money() const { return g_pPersonage->Data().money; }
    SColorRGBA BodyColor(int i) const {
        const float* c = g_pPersonage->Data().bodyColors + 4 * i;
        return {c[0], c[1], c[2], c[3]};
    }
    static void ExpectColor(const SColorRGBA& a, const SColorRGBA& b, float tol = 1e-4f) {
        EXPECT_NEAR(a.r, b.r, tol);
        EXPECT_NEAR(a.g, b.g, tol);
        EXPECT_NEAR(a.b, b.b, tol);
        EXPECT_NEAR(a.a, b.a, tol);
    }

    std::unique_ptr<CColorWinMoreFlex> win;
    CPersonage* savedPersonage = nullptr;
    CBlind* savedBlind = nullptr;
};

// Stands in for a screen the curtain switches to.
struct SFakeScreen : ICurtainTarget {
    int closed = 1, shows = 0, hides = 0;
    int GetCurtainClosed() const override { return closed; }
    void CurtainShow() override { ++shows; closed = 0; }
    void CurtainHide() override { ++hides; closed = 1; }
    int CurtainLoad(int) override { return 1; }
    int CurtainUnLoad(int) override { return 1; }
};

} // namespace cwtest
