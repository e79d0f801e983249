// The hint menu drawn by the OpenGL device on a real display (Xvfb in CI):
// the box with its title, text and buttons beside the target, and the arrow
// between them. The picture is kept in the build folder as menus_hint.png.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include "GLTestWindow.h"
#include "HintMenu.h"
#include "PixelProbe.h"
#include "qelcore/Path.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/Xml.h"
#include "qelfile/FileSystem.h"
#include "qelgame/FontInfo.h"
#include "qelgame/GUIMessageBox.h"
#include "qelgame/GameCore.h"
#include "qelgame/TextManager.h"

namespace {

namespace fs = std::filesystem;
using Rgb = rwtest::CPixelProbe::Rgb;

class HintMenuScreenshot : public ::testing::Test, protected rwtest::CPixelProbe {
protected:
    static constexpr int kW = 1024, kH = 768;

    void SetUp() override {
        std::string why;
        if (!window.Open("hint menu", kW, kH, why)) GTEST_SKIP() << why;
        core = std::make_unique<qelgame::CGameCore>(qelgame::EBackend::Real);
        qelcore::CRenderSystem* render = core->GetRender();
        qelcore::SDevInitParams params;
        ASSERT_EQ(render->Init(window.Get(), params), 0);
        const fs::path src(RW_SOURCE_DIR);
        const unsigned kinds = qelfile::PATH_MODELS | qelfile::PATH_TEXTURES | qelfile::PATH_XML;
        core->GetFileSystem()->InsertPath(qelcore::ToWide(src / "Data/Interface"), kinds);
        core->GetFileSystem()->InsertPath(qelcore::ToWide(src), qelfile::PATH_XML);
        ASSERT_GT(render->GetRenderSetingsManager()->LoadSetingsFromXml(
                      qelcore::ToWide(src / "Data/Settings/BaseSetings.xml"), 1), 0);
        ASSERT_EQ(render->AddResourceFont(qelcore::ToWide(src / "Data/Fonts/DejaVuSans.ttf"),
                                          qelcore::ToWide(src / "Data/Fonts/DejaVuSans.metrik.xml")), 0);
        qelxml::CXmlDocument font;
        ASSERT_TRUE(font.Parse("<DefaultInit Name=\"DejaVuSans\" Height=\"18\"/>"));
        qelgame::LoadDefaultInitFont(font.Root());
        ASSERT_GT(core->GetTextManager()->Load(qelcore::ToWide(src / "DataLoc/Texts/Texts.xml")), 0);
    }

    void TearDown() override {
        qelgame::ResetDefInitFont();
        core.reset();
        window.Close();
    }

    void Shoot(CHintMenu& hint) {
        qelcore::CRenderSystem* render = core->GetRender();
        ASSERT_EQ(render->Clear(), 0);
        ASSERT_EQ(render->Begin(), 0);
        EXPECT_EQ(hint.Render(), 2);   // the box and the arrow
        int w = 0, h = 0;
        ASSERT_TRUE(render->GetDevice()->ReadPixels(pixels, w, h));
        ASSERT_EQ(w, kW);
        render->SaveScreenshot(L"menus_hint.png");
        EXPECT_EQ(render->End(), 0);
    }
    float ShareOfChild(const qelgame::CGUIForm& form, const wchar_t* name, bool (*test)(Rgb)) const {
        float l = 0, b = 0, r = 0, t = 0;
        auto* child = form.GetChild(name);
        if (!child || !child->GetRect(l, b, r, t)) return -1.0f;
        return Share(l, b, r, t, test);
    }

    static bool NotBlack(Rgb c) { return c[0] + c[1] + c[2] > 40; }
    static bool Green(Rgb c) { return c[1] > c[0] + 40 && c[1] > c[2] + 40; }
    static bool White(Rgb c) { return c[0] > 200 && c[1] > 200 && c[2] > 200; }
    static bool Bright(Rgb c) { return c[0] > 200 && c[1] > 200; }
    static bool Yellow(Rgb c) { return c[0] > 180 && c[1] > 160 && c[2] < 120; }

    rwtest::CGLTestWindow window;
    std::unique_ptr<qelgame::CGameCore> core;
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
    EXPECT_GT(ShareOfChild(box, L"Message", White), 0.02f);   // "Click on your home."
    EXPECT_GT(ShareOfChild(box, L"Title", Bright), 0.02f);    // "Tip"
    EXPECT_GT(Share(-240, 90, -220, 110, Yellow), 0.2f);      // the arrow, just below right of the target
    EXPECT_LT(Share(-500, -370, -300, 370, NotBlack), 0.01f); // nothing left of it
    EXPECT_LT(Share(-280, 130, -200, 200, NotBlack), 0.01f);  // nor above the target
}

} // namespace
