// SPDX-License-Identifier: GPL-3.0-or-later
// A playing effect on a real display (Xvfb in CI) puts particles on screen:
// the picture read back is not the cleared background, and the particles
// sit around the effect's place, the middle of the interface.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "Effect/ParticleEffect.h"
#include "Viewer/EffectStage.h"
#include "qelcore/Random.h"
#include "qelcore/RenderDevice.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/StringUtil.h"
#include "qelgame/GameCore.h"
#include "qelgame/InterfaceView.h"
#include "SkipOrFail.h"

namespace {

// Returns the same time on every call; SetUp installs it as the clock and TearDown removes it, so
// anything that reads the clock during a test sees one fixed time on every run.
std::time_t FixedClock() { return 42; }

class EmbervaneScreenshot : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without a DISPLAY variable there is no X server to open a window on, so the test stops
        // before anything is built.
        if (!std::getenv("DISPLAY")) RW_SKIP_OR_FAIL_IN_CI("no display");
        // The old directory is kept so TearDown can go back to it; the relative data paths given
        // to Load resolve from the source tree only after this change.
        m_oldCwd = std::filesystem::current_path();
        std::filesystem::current_path(RW_SOURCE_DIR);
        qel::SetClockForTests(&FixedClock);
        core = std::make_unique<qelgame::CGameCore>(qelgame::EBackend::Real);
        stage = std::make_unique<Embervane::CEffectStage>(core.get());
        // Open is given the 1024 x 768 size, and a false result ends the test here, before any
        // effect is loaded.
        if (!stage->Open(1024, 768)) RW_SKIP_OR_FAIL_IN_CI("no GL window");
    }
    void TearDown() override
    {
        // The stage goes first because it was built with core.get() and holds that pointer; the
        // clock is unset and the directory restored only after both are gone.
        stage.reset();
        core.reset();
        qel::SetClockForTests(nullptr);
        // m_oldCwd stays empty when SetUp stopped before saving it, and then the directory is left
        // as it is.
        if (!m_oldCwd.empty()) std::filesystem::current_path(m_oldCwd);
    }
    // Clears and draws the playing effect under the interface view but never presents, so the
    // following ReadPixels reads exactly this picture.
    void RedrawWithoutPresent()
    {
        core->GetRender()->Clear();
        qelgame::CInterfaceViewScope view(core->GetRender(), true);
        stage->Playing()->Render();
    }
    // Pixels brighter than the black background, overall and in the middle third.
    void CountLit(int& all, int& middle)
    {
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        ASSERT_TRUE(core->GetRender()->GetDevice()->ReadPixels(rgba, w, h));
        all = middle = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Rows of w pixels, four bytes each: with w = 1024, pixel (10, 2) starts at byte
                // (2 * 1024 + 10) * 4 = 8232.
                const uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
                // Pixels whose red, green and blue add up to under 60 count as the background.
                if (p[0] + p[1] + p[2] < 60) continue;
                ++all;
                // Strict bounds: with w = 1024 the middle columns are 342 to 682.
                if (x > w / 3 && x < 2 * w / 3 && y > h / 3 && y < 2 * h / 3) ++middle;
            }
    }
    std::unique_ptr<qelgame::CGameCore> core;
    std::unique_ptr<Embervane::CEffectStage> stage;
    std::filesystem::path m_oldCwd;
};

TEST_F(EmbervaneScreenshot, PlayingEffectShowsParticles)
{
    ASSERT_TRUE(stage->Load(L"Data\\Velmo\\ParticleEffects\\Vm_prosto_fx_01"));
    stage->SetLoop(false);
    int all = 0, middle = 0;
    CountLit(all, middle);
    // Before any frame has been played almost nothing may be lit.
    EXPECT_LT(all, 50) << "nothing drawn yet";
    for (int frame = 0; frame < 20; ++frame) ASSERT_TRUE(stage->Frame(1.0f / 60.0f));
    ASSERT_GT(stage->LiveParticles(), 20);
    // Draw once more without presenting, so the back buffer holds the picture.
    RedrawWithoutPresent();
    CountLit(all, middle);
    EXPECT_GT(all, 2000) << "particles cover part of the screen";
    // More than nine tenths of the lit pixels: with 3000 lit, over 2700 must be in the middle
    // third.
    EXPECT_GT(middle, all * 9 / 10) << "and they are around the effect's place";
    const std::wstring shot = qelcore::Utf8ToWide((std::filesystem::temp_directory_path() / "embervane_shot.png").string());
    EXPECT_TRUE(core->GetRender()->SaveScreenshot(shot));
}

TEST_F(EmbervaneScreenshot, EndedEffectLeavesScreenDark)
{
    ASSERT_TRUE(stage->Load(L"Data\\Velmo\\ParticleEffects\\Vm_prosto_fx_04"));
    stage->SetLoop(false);
    // Stops as soon as the effect reports its end, or after 200 frames of 1/30 s, about 6.7 s of
    // effect time.
    for (int frame = 0; frame < 200 && !stage->Playing()->IsEffectWorkEnd(); ++frame)
        ASSERT_TRUE(stage->Frame(1.0f / 30.0f));
    ASSERT_TRUE(stage->Playing()->IsEffectWorkEnd());
    RedrawWithoutPresent();
    int all = 0, middle = 0;
    CountLit(all, middle);
    EXPECT_EQ(all, 0);
}

} // namespace
