// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit demo drawn by the OpenGL device on a real display (Xvfb in CI): a
// message box over the dimmed second screen. Kept as build/toolkit1_demo.png.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>

#include "KeptPicture.h"
#include "qelcore/Path.h"
#include "GLTestWindow.h"
#include "CoreAccess.h"
#include "ToolkitDemo.h"
#include "qelcore/Random.h"
#include "qelcore/RenderSetingsManager.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/StringUtil.h"
#include "qelfile/FileSystem.h"
#include "qelgame/FontInfo.h"
#include "qelgame/GameCore.h"
#include "qelgame/ModelFile.h"
#include "qelgame/TextManager.h"
#include "qelcore/Xml.h"
#include "SkipOrFail.h"

namespace {

class ToolkitDemoScreenshot : public ::testing::Test {
protected:
    static constexpr int kW = 1024, kH = 768;

    void SetUp() override
    {
        std::string why;
        if (!window.Open("toolkit1", kW, kH, why)) RW_SKIP_OR_FAIL_IN_CI(why);
        oldCwd = std::filesystem::current_path();
        std::filesystem::current_path(RW_SOURCE_DIR);
        core = std::make_unique<qelgame::CGameCore>(qelgame::EBackend::Real);
        qelcore::CRenderSystem* render = core->GetRender();
        qelcore::SDevInitParams params;
        ASSERT_EQ(render->Init(window.Get(), params), 0);
        qelgame::CalculateInterfaceKoef(core.get());
        auto* files = core->GetFileSystem();
        const unsigned all = qelfile::PATH_MODELS | qelfile::PATH_TEXTURES | qelfile::PATH_XML;
        files->InsertPath(L"Data/Models", all);
        files->InsertPath(L"Data/Interface", all);
        render->SetFileSystem(files);
        ASSERT_GT(render->GetRenderSetingsManager()->LoadSetingsFromXml(L"Data\\Settings\\BaseSetings.xml", 1), 0);
        ASSERT_EQ(render->AddResourceFont(L"Data/Fonts/DejaVuSans.ttf", L"Data/Fonts/DejaVuSans.metrik.xml"), 0);
        ASSERT_EQ(render->AddResourceFont(L"Font_Interface3", L"Data/Fonts/DejaVuSans-Bold.ttf",
                                          L"Data/Fonts/DejaVuSansBold.metrik.xml"),
                  0);
        qelxml::CXmlDocument doc;
        ASSERT_TRUE(doc.Parse("<DefaultInit Name=\"DejaVuSans\" Height=\"18\"/>"));
        qelgame::LoadDefaultInitFont(doc.Root());
        ASSERT_GT(core->GetTextManager()->Load(L"DataLoc/Texts/Texts.xml"), 0);
        g_pGameCore = core.get();   // the core the game's module runs on
    }
    void TearDown() override
    {
        qel::SetClockForTests(nullptr);
        g_pGameCore = nullptr;
        core.reset();
        qelgame::CModelFile::ClearCache();
        qelgame::ResetDefInitFont();
        if (window.Get()) std::filesystem::current_path(oldCwd);
        window.Close();
    }
    std::array<int, 3> At(float x, float z) const
    {
        const size_t px = static_cast<size_t>(x + 512), py = static_cast<size_t>(384 - z);
        const uint8_t* p = &pixels[(py * kW + px) * 4];
        return {p[0], p[1], p[2]};
    }

    std::filesystem::path oldCwd;
    rwtest::CGLTestWindow window;
    std::unique_ptr<qelgame::CGameCore> core;
    std::vector<uint8_t> pixels;
};

} // namespace

TEST_F(ToolkitDemoScreenshot, MessageBoxOverTheDimmedScreen)
{
    // Effects reseed the generator from the clock when they are made: fix it,
    // or the floating digit's drift depends on the time of day.
    qel::SetClockForTests([] { return std::time_t(1000); });
    qel::SRand(3);
    CToolkitDemo demo(core.get());
    ASSERT_EQ(demo.Load(), L"");
    for (int i = 0; i < 90; ++i) demo.Update(0.02f);
    ASSERT_EQ(demo.Stage(), 1);
    qelcore::CRenderSystem* render = core->GetRender();
    ASSERT_EQ(render->Clear(), 0);
    ASSERT_EQ(render->Begin(), 0);
    demo.Render();
    int w = 0, h = 0;
    ASSERT_TRUE(render->GetDevice()->ReadPixels(pixels, w, h));
    ASSERT_EQ(w, kW);
    // Into the build folder (the test runs in the source tree for the data paths).
    render->SaveScreenshot(qelcore::ToWide(rwtest::KeptPicture("toolkit1_demo.png")));
    EXPECT_EQ(render->End(), 0);

    // The box's panel (dark blue) at the centre, its gold rim 120 units up.
    const auto panel = At(0, 40);
    EXPECT_NEAR(panel[0], 34, 12);
    EXPECT_NEAR(panel[2], 80, 14);
    // The second screen's panel outside the box, dimmed to about half of its blue (4A).
    const auto dimmed = At(-260, 150);
    EXPECT_LT(dimmed[2], 50);
    EXPECT_GT(dimmed[2], 20);
    // The floating coin left of the box (under the dimming, still gold). It
    // wobbles with a random phase, so look along its path rather than at one point.
    int gold = 0;
    for (float z = -40; z <= 100; z += 2)
        for (float x = -340; x <= -320; x += 2) {
            const auto c = At(x, z);
            if (c[0] > c[2] + 20 && c[0] > 60) ++gold;
        }
    EXPECT_GT(gold, 10);
}
