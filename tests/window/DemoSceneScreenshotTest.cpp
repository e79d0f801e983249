// SPDX-License-Identifier: GPL-3.0-or-later
// The demo scene drawn by the OpenGL device on a real display (Xvfb in CI): the
// sofa's tinted parts show their colours, the flag waves, rain falls. The
// picture is kept as build/toolkit2_demo.png.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>

#include "KeptPicture.h"
#include "GLTestWindow.h"
#include "DemoScene.h"
#include "qelcore/Path.h"
#include "qelcore/Random.h"
#include "qelcore/RenderSystem.h"
#include "qelfile/FileSystem.h"
#include "qelgame/GameCore.h"
#include "qelgame/ModelFile.h"
#include "SkipOrFail.h"

namespace tk2 {

namespace {

// Fixture with its own pixel helpers instead of a probe base; all data paths are built absolute
// from RW_SOURCE_DIR, so the working directory is never changed.
class DemoSceneScreenshot : public ::testing::Test {
protected:
    static constexpr int kW = 1024, kH = 768;

    void SetUp() override {
std::string why;
        if (!window.Open("toolkit2", kW, kH, why)) RW_SKIP_OR_FAIL_IN_CI(why);
        core = std::make_unique<qelgame::CGameCore>(qelgame::EBackend::Real);
        qelcore::CRenderSystem* render = core->GetRender();
        qelcore::SDevInitParams params;
        ASSERT_EQ(render->Init(window.Get(), params), 0);
        const std::filesystem::path src(RW_SOURCE_DIR);
        auto* files = core->GetFileSystem();
        // Models and textures come from Data/Models, while XML and animations are looked up from
        // the source root.
        files->InsertPath(qelcore::ToWide(src / "Data/Models"), qelfile::PATH_MODELS | qelfile::PATH_TEXTURES);
        files->InsertPath(qelcore::ToWide(src), qelfile::PATH_XML | qelfile::PATH_ANIMATIONS);
        render->SetFileSystem(files);
        ASSERT_GT(render->GetRenderSetingsManager()->LoadSetingsFromXml(qelcore::ToWide(src / "Data/Settings/BaseSetings.xml"), 1), 0);
    }
    void TearDown() override {
        core.reset();
        qelgame::CModelFile::ClearCache();
        window.Close();
    }
    // Reads RGB at a window pixel, row-major with 4 bytes per pixel and alpha skipped; the row
    // stride assumes width kW, which the test asserts after ReadPixels.
    std::array<int, 3> At(int x, int y) const {
        const uint8_t* p = &pixels[(static_cast<size_t>(y) * kW + x) * 4];
        return {p[0], p[1], p[2]};
    }
    // Fraction of pixels passing test in an interface rectangle with its origin at the centre and
    // y up; e.g. top 370 and bottom 280 map to rows 14 .. 103. An empty rectangle gives 0.
    template <class F> float Share(float left, float bottom, float right, float top, F test) const {
        int n = 0, hit = 0;
        for (int y = static_cast<int>(384 - top); y < static_cast<int>(384 - bottom); ++y)
            for (int x = static_cast<int>(left + 512); x < static_cast<int>(right + 512); ++x, ++n)
                if (test(At(x, y))) ++hit;
        return n ? static_cast<float>(hit) / static_cast<float>(n) : 0.0f;
    }

    rwtest::CGLTestWindow window;
    std::unique_ptr<qelgame::CGameCore> core;
    std::vector<uint8_t> pixels;
};

TEST_F(DemoSceneScreenshot, ColouredSofaWavingFlagAndRain) {
    // A fixed seed makes the rain the same on every run.
    qel::SRand(7);
    CDemoScene scene(core.get());
    ASSERT_EQ(scene.Load(), "");
    // Forty 0.02 s steps (0.8 s) set the flag waving and the rain falling before the frame is
    // drawn.
    for (int i = 0; i < 40; ++i) scene.Update(0.02f);
    qelcore::CRenderSystem* render = core->GetRender();
    ASSERT_EQ(render->Clear(), 0);
    ASSERT_EQ(render->Begin(), 0);
    scene.Render();
    int w = 0, h = 0;
    ASSERT_TRUE(render->GetDevice()->ReadPixels(pixels, w, h));
    ASSERT_EQ(w, kW);
    render->SaveScreenshot(qelcore::ToWide(rwtest::KeptPicture("toolkit2_demo.png")));
    EXPECT_EQ(render->End(), 0);

    auto red = [](std::array<int, 3> c) { return c[0] > 150 && c[1] < 80 && c[2] < 80; };
    auto blue = [](std::array<int, 3> c) { return c[2] > 150 && c[0] < 80; };
    auto lit = [](std::array<int, 3> c) { return c[0] + c[1] + c[2] > 60; };
    // Sofa at (-250, -150): back tinted red above the blue seat.
    EXPECT_GT(Share(-330, -120, -170, -100, red), 0.6f);
    EXPECT_GT(Share(-330, -184, -170, -170, blue), 0.6f);
    // The flag around (300, -150).
    EXPECT_GT(Share(230, -180, 370, -120, lit), 0.6f);
    // Rain over the empty top band, and no more than a sprinkle.
    const float rain = Share(-500, 280, 500, 370, lit);
    // At least some rain must fall in the band, yet under half the band may be lit, which keeps it
    // a sprinkle.
    EXPECT_GT(rain, 0.002f);
    EXPECT_LT(rain, 0.5f);
}

} // namespace

} // namespace tk2
