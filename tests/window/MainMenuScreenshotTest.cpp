// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu drawn by the OpenGL device with ten lines in its news feed:
// the lines that fit show inside the feed's panel, none below it, and the
// buttons keep their captions.
// The picture is kept in the build folder as mainmenu_feed.png.
#include <gtest/gtest.h>

#include "InterfaceShot.h"
#include "WelcomeScreen.h"
#include "qelcore/Path.h"

namespace {

class MainMenuScreenshot : public rwtest::CInterfaceShotTest {
protected:
    void SetUp() override {
        OpenInterface("main menu");
        if (!core) return;
        const std::filesystem::path src(RW_SOURCE_DIR);
        const unsigned kinds = qelfile::PATH_MODELS | qelfile::PATH_TEXTURES | qelfile::PATH_XML;
        core->GetFileSystem()->InsertPath(qelcore::ToWide(src / "Data/Models"), kinds);
        core->GetFileSystem()->InsertPath(qelcore::ToWide(src), qelfile::PATH_XML | qelfile::PATH_ANIMATIONS);
        ASSERT_EQ(core->GetRender()->AddResourceFont(L"Font_Interface2",
                                                     qelcore::ToWide(src / "Data/Fonts/DejaVuSans.ttf"),
                                                     qelcore::ToWide(src / "Data/Fonts/DejaVuSans.metrik.xml")),
                  0);
    }
    static bool Light(Rgb c) { return c[0] > 170 && c[1] > 170 && c[2] > 170; }
};

TEST_F(MainMenuScreenshot, TheFeedsLinesShowInItsPanel) {
    CWelcomeScreen menu(core.get());
    menu.LoadForm();
    menu.ReleaseMenuObjects();
    for (int i = 0; i < CMessList::kMaxRecords; ++i)
        menu.GetMessList().AddMessage(L"Ann bought a sofa at the furniture store. Line " + std::to_wstring(i + 1),
                                      nullptr, 0, L"", 0);
    for (int i = 0; i < 120; ++i) menu.Update(0.02f, nullptr);
    Shoot([&] { menu.Render(); }, L"mainmenu_feed.png");
    // Light text over the dark panel, in the upper part of the column where the newest lines are.
    EXPECT_GT(Share(230, -60, 490, 70, Light), 0.03f);
    // The older lines wait for the slider: nothing is written below the panel.
    EXPECT_LT(Share(230, -380, 490, -315, Light), 0.002f);
    EXPECT_GT(ShareOfChild(menu, L"BOptions", White), 0.02f) << "its caption";
}

} // namespace
