// The escape, options and credits menus drawn by the OpenGL device on a real
// display (Xvfb in CI): their controls and texts show. The pictures are kept
// in the build folder as menus_*.png.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include "CreditsMenu.h"
#include "EscMenu.h"
#include "GLTestWindow.h"
#include "PixelProbe.h"
#include "GameApp.h"
#include "OptionsMenu.h"
#include "qelcore/Path.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/Xml.h"
#include "qelfile/FileSystem.h"
#include "qelgame/FontInfo.h"
#include "qelgame/GUICheckBox.h"
#include "qelgame/GUILabel.h"
#include "qelgame/GameCore.h"
#include "qelgame/TextManager.h"

namespace {

namespace fs = std::filesystem;
using Rgb = rwtest::CPixelProbe::Rgb;

class MenusScreenshot : public ::testing::Test, protected rwtest::CPixelProbe {
protected:
    static constexpr int kW = 1024, kH = 768;

    void SetUp() override {
        std::string why;
        if (!window.Open("menus", kW, kH, why)) GTEST_SKIP() << why;
        core = std::make_unique<qelgame::CGameCore>(qelgame::EBackend::Real);
        qelcore::CRenderSystem* render = core->GetRender();
        qelcore::SDevInitParams params;
        ASSERT_EQ(render->Init(window.Get(), params), 0);
        const fs::path src(RW_SOURCE_DIR);
        const unsigned kinds = qelfile::PATH_MODELS | qelfile::PATH_TEXTURES | qelfile::PATH_XML;
        core->GetFileSystem()->InsertPath(qelcore::ToWide(src / "Data/Interface"), kinds);
        core->GetFileSystem()->InsertPath(qelcore::ToWide(src), qelfile::PATH_XML);
        ASSERT_GT(render->GetRenderSetingsManager()->LoadSetingsFromXml(qelcore::ToWide(src / "Data/Settings/BaseSetings.xml"), 1), 0);
        ASSERT_EQ(render->AddResourceFont(qelcore::ToWide(src / "Data/Fonts/DejaVuSans.ttf"),
                                          qelcore::ToWide(src / "Data/Fonts/DejaVuSans.metrik.xml")), 0);
        qelxml::CXmlDocument font;
        ASSERT_TRUE(font.Parse("<DefaultInit Name=\"DejaVuSans\" Height=\"18\"/>"));
        qelgame::LoadDefaultInitFont(font.Root());
        ASSERT_GT(core->GetTextManager()->Load(qelcore::ToWide(src / "DataLoc/Texts/Texts.xml")), 0);
    }

    void TearDown() override {
        g_DisplayModes.clear();
        qelgame::ResetDefInitFont();
        core.reset();
        window.Close();
    }

    // Draws the form alone and keeps the picture.
    template <class T> void Shoot(T& form, const wchar_t* file) {
        qelcore::CRenderSystem* render = core->GetRender();
        ASSERT_EQ(render->Clear(), 0);
        ASSERT_EQ(render->Begin(), 0);
        form.Render();
        int w = 0, h = 0;
        ASSERT_TRUE(render->GetDevice()->ReadPixels(pixels, w, h));
        ASSERT_EQ(w, kW);
        render->SaveScreenshot(file);
        EXPECT_EQ(render->End(), 0);
    }
    template <class F> float ShareOf(const qelgame::CGUIForm& form, const wchar_t* name, F test) const {
        float l = 0, b = 0, r = 0, t = 0;
        auto* child = form.GetChild(name);
        if (!child || !child->GetRect(l, b, r, t)) return -1.0f;
        return Share(l, b, r, t, test);
    }

    static bool NotBlack(Rgb c) { return c[0] + c[1] + c[2] > 40; }
    static bool Green(Rgb c) { return c[1] > c[0] + 40 && c[1] > c[2] + 40; }
    static bool Red(Rgb c) { return c[0] > c[1] + 60 && c[0] > c[2] + 60; }
    static bool White(Rgb c) { return c[0] > 200 && c[1] > 200 && c[2] > 200; }
    static bool Yellow(Rgb c) { return c[0] > 180 && c[1] > 160 && c[2] < 170; }

    rwtest::CGLTestWindow window;
    std::unique_ptr<qelgame::CGameCore> core;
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
