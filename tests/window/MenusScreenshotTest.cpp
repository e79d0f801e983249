// SPDX-License-Identifier: GPL-3.0-or-later
// The escape, options and credits menus drawn by the OpenGL device on a real
// display (Xvfb in CI): their controls and texts show. The pictures are kept
// in the build folder as menus_*.png.
#include <gtest/gtest.h>

#include "CreditsMenu.h"
#include "EscMenu.h"
#include "GameApp.h"
#include "InterfaceShot.h"
#include "OptionsMenu.h"
#include "qelgame/GUICheckBox.h"
#include "qelgame/GUILabel.h"

namespace {

class MenusScreenshot : public rwtest::CInterfaceShotTest {
protected:
    void SetUp() override { OpenInterface("menus"); }
    void TearDown() override {
        g_DisplayModes.clear();
        CInterfaceShotTest::TearDown();
    }
    // Draws the form alone and keeps the picture.
    template <class T> void Shoot(T& form, const wchar_t* file) {
        CInterfaceShotTest::Shoot([&] { form.Render(); }, file);
    }
    template <class F> float ShareOf(const qelgame::CGUIForm& form, const wchar_t* name, F test) const {
        return ShareOfChild(form, name, test);
    }

    static bool Red(Rgb c) { return c[0] > c[1] + 60 && c[0] > c[2] + 60; }
    static bool Yellow(Rgb c) { return c[0] > 180 && c[1] > 160 && c[2] < 170; }
};

TEST_F(MenusScreenshot, EscMenuShowsItsButtonsAndTitle) {
    CEscMenu menu(core.get());
    ASSERT_EQ(menu.Load(L"Data\\Interface\\EscMenu.xml", 3), 0);
    Shoot(menu, L"menus_esc.png");
    EXPECT_LT(Share(-500, -370, -300, 370, NotBlack), 0.01f);   // outside the panel
    EXPECT_GT(ShareOf(menu, L"BContinue", Green), 0.4f);
    EXPECT_GT(ShareOf(menu, L"BExit", Red), 0.4f);
    EXPECT_GT(ShareOf(menu, L"BContinue", White), 0.03f);        // its caption
    EXPECT_GT(Share(-60, 110, 60, 140, White), 0.05f);           // "Pause"
}

TEST_F(MenusScreenshot, OptionsMenuShowsSlidersBoxesAndTheResolution) {
    g_DisplayModes = {{800, 600, {60}}, {1024, 768, {60}}};
    COptionsMenu menu(core.get());
    ASSERT_EQ(menu.Load(L"Data\\Interface\\OptionsMenu.xml", 3), 0);
    menu.SelectMode(1);
    menu.m_full->SetCheck(1);
    Shoot(menu, L"menus_options.png");
    for (const wchar_t* name : {L"SlayderMusik", L"SlayderSound", L"SlayderSreda", L"CheckFull", L"CheckTips"})
        EXPECT_GT(ShareOf(menu, name, NotBlack), 0.8f) << qelcore::FromWide(name).string();
    EXPECT_GT(ShareOf(menu, L"BApply", Green), 0.4f);
    EXPECT_GT(ShareOf(menu, L"BCancel", Red), 0.4f);
    EXPECT_GT(Share(-100, -20, 100, 20, Yellow), 0.03f);          // "1024 x 768"
    EXPECT_GT(Share(-302, 160, -228, 182, White), 0.08f);         // "Music"
}

TEST_F(MenusScreenshot, CreditsShowTheFirstPageTextAndNoLogo) {
    CCreditsMenu menu(core.get());
    ASSERT_EQ(menu.Load(L"Data\\Interface\\CreditsMenu.xml", 3), 0);
    Shoot(menu, L"menus_credits.png");
    EXPECT_GT(ShareOf(menu, L"BOk", Green), 0.4f);
    EXPECT_GT(Share(-260, -140, 260, 200, White), 0.005f);        // the page's lines
    auto logoYellow = [](Rgb c) { return c[0] > 200 && c[1] > 160 && c[2] < 100; };
    const float logo = ShareOf(menu, L"Logo", logoYellow);
    ASSERT_GE(logo, 0.0f) << "the logo has its place on the form";
    EXPECT_LT(logo, 0.01f);                                      // the logo waits for its page
}

} // namespace
