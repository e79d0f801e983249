// SPDX-License-Identifier: GPL-3.0-or-later
// The hint menu drawn by the OpenGL device on a real display (Xvfb in CI):
// the box with its title, text and buttons beside the target, and the arrow
// between them. The picture is kept in the build folder as menus_hint.png.
#include <gtest/gtest.h>

#include <cmath>

#include "HintMenu.h"
#include "InterfaceShot.h"
#include "qelgame/GUIMessageBox.h"

namespace {

class HintMenuScreenshot : public rwtest::CInterfaceShotTest {
protected:
    void SetUp() override { OpenInterface("hint menu"); }
    void Shoot(CHintMenu& hint) {
        CInterfaceShotTest::Shoot([&] { EXPECT_EQ(hint.Render(), 2); }, L"menus_hint.png");   // the box and the arrow
    }

    static bool Bright(Rgb c) { return c[0] > 200 && c[1] > 200; }
    static bool Yellow(Rgb c) { return c[0] > 180 && c[1] > 160 && c[2] < 120; }
};

TEST_F(HintMenuScreenshot, TheBoxStandsBelowRightOfTheTargetWithTheArrowBetween) {
    CHintMenu hint(core.get());
    ASSERT_TRUE(hint.Load(L"Data\\Interface\\HintMenu.xml"));
    ASSERT_TRUE(hint.FindHint(L"t_hint_clickonhome"));
    const qelmath::Vec3 target(-250, 200, 120);
    hint.ShowHint(target, 1, 1, 1, 30.0f, 0.0f, 1, 4);
    ASSERT_TRUE(hint.IsArrowShown());
    Shoot(hint);
    qelgame::CGUIMessageBox& box = *hint.GetMessageBox();
    float l = 0, b = 0, r = 0, t = 0;
    ASSERT_TRUE(box.GetRect(l, b, r, t));
    EXPECT_NEAR(l, -250 + 66 / std::sqrt(2.0f), 0.5f);   // its top-left corner an arrow width away
    EXPECT_NEAR(t, 120 - 66 / std::sqrt(2.0f), 0.5f);
    EXPECT_GT(Share(l, b, r, t, NotBlack), 0.9f);
    EXPECT_GT(ShareOfChild(box, L"BOk", Green), 0.4f);
    EXPECT_GT(ShareOfChild(box, L"BOk", White), 0.03f);       // "OK"
    EXPECT_GT(ShareOfChild(box, L"Message", White), 0.02f);   // "Choose a job with - and +, ..."
    EXPECT_GT(ShareOfChild(box, L"Title", Bright), 0.02f);    // "Tip"
    EXPECT_GT(Share(-240, 90, -220, 110, Yellow), 0.2f);      // the arrow, just below right of the target
    EXPECT_LT(Share(-500, -370, -300, 370, NotBlack), 0.01f); // nothing left of it
    EXPECT_LT(Share(-280, 130, -200, 200, NotBlack), 0.01f);  // nor above the target
}

} // namespace
