// SPDX-License-Identifier: GPL-3.0-or-later
// Display modes, the device request protocol, the interface viewport, frames and screenshots.
#include <cstdlib>
#include "RenderFixture.h"
#include "qelcore/DisplayModes.h"
#include "qelcore/TextureLoader.h"

using namespace qelcore;
using rendertest::NullRenderTest;

namespace {
// The format list and the chosen format both carry 22, and the 800 by 600 minimum rules out
// smaller modes.
SFindModeParams GameParams() {
    SFindModeParams p;
    p.PushFormat(22);
    p.format = 22;
    p.colorDepth = 32;
    p.minWidth = 800;
    p.minHeight = 600;
    return p;
}
} // namespace

TEST_F(NullRenderTest, HeadlessModeListIsFixedFilteredAndSorted) {
    SFindModeParams p = GameParams();
    std::vector<SDisplayModeI> modes;
    // FindMode returns 0 on success and fills modes; the headless device lists a fixed set, each
    // with rates 60, 75 and 85, ordered by width.
    ASSERT_EQ(render->FindMode(p, modes), 0);
    ASSERT_GE(modes.size(), 2u);
    EXPECT_EQ(modes.front().width, 800);   // 640 x 480 is below the minimum
    EXPECT_EQ(modes.front().height, 600);
    bool has1024 = false;
    for (size_t i = 0; i < modes.size(); ++i) {
        EXPECT_EQ(modes[i].refreshRates, (std::vector<int>{60, 75, 85}));
        if (modes[i].width == 1024 && modes[i].height == 768) has1024 = true;
        if (i > 0) { EXPECT_LE(modes[i - 1].width, modes[i].width); }
    }
    EXPECT_TRUE(has1024);

    // No listed mode is 2000 wide, so the search fails with a negative result and clears the
    // vector rather than leaving the earlier list in it.
    p.minWidth = 2000;
    EXPECT_LT(render->FindMode(p, modes), 0);
    EXPECT_TRUE(modes.empty());
    SFindModeParams palette = GameParams();
    // Sizes that fit still fail when the only acceptable format is a palette one.
    palette.format = 41;   // an 8-bit palette format
    palette.formats = {41};
    EXPECT_LT(render->FindMode(palette, modes), 0);
}

TEST(DisplayModes, UsualSizesThatFitTheDesktopJoinTheDisplayModes) {
    // What SDL reports under Xvfb: one mode, refresh rate unknown.
    auto merged = MergeUsualModes({{1280, 1024, {0}}}, 1280, 1024, {0});
    auto modes = FilterModes(merged, GameParams());
    std::vector<std::pair<int, int>> sizes;
    for (const auto& m : modes) {
        sizes.emplace_back(m.width, m.height);
        EXPECT_EQ(m.refreshRates, std::vector<int>{60});
    }
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{800, 600}, {1024, 768}, {1152, 864}, {1280, 720},
                                                       {1280, 800}, {1280, 960}, {1280, 1024}}));
    // Equal sizes merge their rates.
    auto twice = FilterModes({{1024, 768, {75}}, {1024, 768, {60, 75}}}, GameParams());
    ASSERT_EQ(twice.size(), 1u);
    EXPECT_EQ(twice[0].refreshRates, (std::vector<int>{60, 75}));
}

TEST_F(NullRenderTest, DeviceRequestsSucceedAndFailOnDemand) {
    EXPECT_EQ(render->TestCooperativeLevel(), 0);
    EXPECT_EQ(render->ReleaseAndSave(), 0);
    EXPECT_EQ(render->ReInit(nullptr, params), 0);
    // Each SetFaults call replaces the previous set, so only the named request fails: after
    // FAIL_REINIT, ReleaseAndSave succeeds again.
    dev->SetFaults(CNullRenderDevice::FAIL_RELEASE_AND_SAVE);
    EXPECT_LT(render->ReleaseAndSave(), 0);
    EXPECT_EQ(render->ReInit(nullptr, params), 0);
    dev->SetFaults(CNullRenderDevice::FAIL_REINIT);
    EXPECT_EQ(render->ReleaseAndSave(), 0);
    EXPECT_LT(render->ReInit(nullptr, params), 0);
    dev->SetFaults(CNullRenderDevice::FAIL_PRESENT);
    EXPECT_LT(render->End(), 0);
    dev->SetFaults(CNullRenderDevice::FAIL_NONE);
    EXPECT_EQ(render->End(), 0);

    // A system whose device fails Init refuses each later request shown here with a negative
    // result.
    auto other = std::make_unique<CNullRenderDevice>();
    other->SetFaults(CNullRenderDevice::FAIL_INIT);
    CRenderSystem failing(std::move(other));
    SDevInitParams p;
    EXPECT_LT(failing.Init(nullptr, p), 0);
    EXPECT_LT(failing.TestCooperativeLevel(), 0);
    EXPECT_LT(failing.Clear(), 0);
    EXPECT_LT(failing.End(), 0);
}

// Window width, height and Wide setting, then the expected viewport x, y, width, height, wide flag
// and wide factor.
struct SLayoutCase { int w, h, wide; int vx, vy, vw, vh; bool wideMode; float koef; };

TEST_F(NullRenderTest, ViewportLetterboxesTheInterfaceOrFillsAWideWindow) {
    // A 1920 by 1080 window without wide mode keeps 4:3: height 1080 gives width 1440, centred at
    // (1920 - 1440) / 2 = 240; 800 by 1000 gives height 600 at y = 200; wide mode fills the window
    // with factor (16/9) / (4/3), about 1.333.
    const SLayoutCase cases[] = {
        {1024, 768, 0, 0, 0, 1024, 768, false, 1.0f},
        {1024, 768, 1, 0, 0, 1024, 768, false, 1.0f},       // 4:3: no wide mode to switch to
        {1920, 1080, 0, 240, 0, 1440, 1080, false, 1.0f},
        {1920, 1080, 1, 0, 0, 1920, 1080, true, (1920.0f / 1080.0f) / (4.0f / 3.0f)},
        {800, 1000, 0, 0, 200, 800, 600, false, 1.0f},
    };
    for (const auto& c : cases) {
        Start(c.w, c.h, c.wide);
        int x, y, w, h;
        dev->GetViewport(x, y, w, h);
        EXPECT_EQ((std::vector<int>{x, y, w, h}), (std::vector<int>{c.vx, c.vy, c.vw, c.vh})) << c.w << "x" << c.h;
        EXPECT_EQ(render->GetScreenWidth(), c.vw);
        EXPECT_EQ(render->GetScreenHeight(), c.vh);
        EXPECT_EQ(render->IsWideMode(), c.wideMode);
        EXPECT_FLOAT_EQ(render->GetWideKoef(), c.koef);
    }
    // Switching wide mode on and off at run time re-lays out.
    Start(1920, 1080, 0);
    // GetTempWideRegim is true for this 16:9 window and false after the 4:3 resize below.
    EXPECT_TRUE(render->GetTempWideRegim());
    params.Wide = 1;
    ASSERT_EQ(render->ReWide(params), 0);
    EXPECT_TRUE(render->IsWideMode());
    EXPECT_EQ(render->GetScreenWidth(), 1920);
    params.Wide = 0;
    ASSERT_EQ(render->ReWide(params), 0);
    EXPECT_EQ(render->GetScreenWidth(), 1440);
    // The window changed size: ReInit takes the new size.
    dev->SetDrawableSize(1600, 1200);
    ASSERT_EQ(render->ReInit(nullptr, params), 0);
    EXPECT_EQ(render->GetScreenWidth(), 1600);
    EXPECT_FALSE(render->GetTempWideRegim());
    // Resized from outside: the next frame lays out again.
    dev->SetDrawableSize(1000, 500);
    ASSERT_EQ(render->Clear(), 0);
    EXPECT_EQ(render->GetScreenWidth(), 667);
    EXPECT_EQ(render->GetScreenHeight(), 500);
    EXPECT_EQ(render->GetViewportX(), 166);
}

TEST_F(NullRenderTest, FramesAreCountedAndTheRequestedFrameIsSaved) {
    // The process id in the name keeps parallel runs apart, and removing the file first means only
    // this run can make it exist.
    auto file = std::filesystem::temp_directory_path() / ("rw_shot_" + std::to_string(::getpid()) + ".png");
    std::filesystem::remove(file);
    ::setenv("QEL_SCREENSHOT", ("2:" + file.string()).c_str(), 1);
    Start(1024, 768, 0);
    ::unsetenv("QEL_SCREENSHOT");
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(render->Clear(), 0);
        ASSERT_EQ(render->Begin(), 0);
        ASSERT_EQ(render->End(), 0);
        // The file appears once the second frame has ended, i >= 1, and stays after the third.
        EXPECT_EQ(std::filesystem::exists(file), i >= 1) << "after frame " << i + 1;
    }
    EXPECT_EQ(render->GetFrameCount(), 3);
    EXPECT_EQ(dev->PresentCount(), 3);
    EXPECT_EQ(dev->ClearCount(), 3);
    SImageRGBA image;
    ASSERT_TRUE(LoadImageFile(file, image));
    EXPECT_EQ(image.width, 1024);
    EXPECT_EQ(image.height, 768);
    // Byte 3 is the alpha of the first RGBA pixel; 255 shows the cleared frame was saved opaque.
    EXPECT_EQ(image.pixels[3], 255);   // cleared opaque black
    std::filesystem::remove(file);
}
