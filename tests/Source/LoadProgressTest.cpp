// SPDX-License-Identifier: GPL-3.0-or-later
// The loading screen: the bar's scale, the scene models, when it reports
// done with and without a logo sequence.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

#include "GameApp.h"
#include "GameHarness.h"
#include "LoadProgress.h"
#include "Logo.h"
#include "backend/headless/NullRenderDevice.h"
#include "qelcore/Log.h"
#include "qelcore/Path.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/Timer.h"
#include "qelfile/FileSystem.h"
#include "qelgame/GameCore.h"
#include "qelgame/ModelFile.h"
#include "qelgame/StaticObject3D.h"

namespace fs = std::filesystem;

namespace {

TEST(LoadBar, TheMaskShrinksFromTheLogosEndToTheFullLoad) {
    struct Case { float percent, start, scale; };
    const Case cases[] = {{0, 0, 1},   {50, 0, 0.5f},   {100, 0, 0},    {60, 20, 0.5f},
                          {120, 0, 0}, {10, 20, 1},     {100, 99.99f, 0}, {50, 99.995f, 0}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(LoadBarScale(c.percent, c.start), c.scale) << c.percent << " from " << c.start;
}

class LoadingScreen : public ::testing::Test {
protected:
    void SetUp() override {
        qelcore::CTimer::SetFixedStep(0.05f);
        g_UserFolder = g_WorkFolder = dir.wstring();
        core = std::make_unique<qelgame::CGameCore>(qelgame::EBackend::Headless);
        qelcore::SDevInitParams params;
        ASSERT_EQ(core->GetRender()->Init(reinterpret_cast<qelcore::HWND>(1), params), 0);
        const fs::path data = fs::path(RW_SOURCE_DIR) / "Data";
        auto* files = core->GetFileSystem();
        files->InsertPath(qelcore::ToWide(dir), qelfile::PATH_MODELS | qelfile::PATH_TEXTURES);
        files->InsertPath(qelcore::ToWide(data / "Models"), qelfile::PATH_MODELS | qelfile::PATH_TEXTURES);
        files->InsertPath(qelcore::ToWide(data / "Settings"), qelfile::PATH_XML);
        ASSERT_GE(core->GetRender()->GetRenderSetingsManager()->LoadSetingsFromXml(L"BaseSetings.xml", 1), 0);
    }
    void TearDown() override {
        screen.reset();
        core.reset();
        qelgame::CModelFile::ClearCache();
        qelcore::CTimer::SetFixedStep(0.0f);
        g_UserFolder.clear();
        g_WorkFolder.clear();
        fs::remove_all(dir);
        qelcore::InvalidatePathCache();
    }
    CLogo* MakeLogo(float shown) {
        std::string tga(18, '\0');
        tga[2] = 2; tga[12] = 8; tga[14] = 8; tga[16] = 32; tga[17] = 0x28;
        tga.append(8 * 8 * 4, '\x40');
        std::ofstream(dir / "Logo001.tga", std::ios::binary) << tga;
        qelcore::InvalidatePathCache();
        auto* logo = new CLogo(0.1f, shown, 0.1f, 0);
        EXPECT_TRUE(logo->Load(dir.wstring().c_str(), core->GetRender(), nullptr));
        return logo;
    }

    fs::path dir = rwtest::MakeTempFolder("rw_loading");
    std::unique_ptr<qelgame::CGameCore> core;
    std::unique_ptr<CLoadProgress> screen = std::make_unique<CLoadProgress>();
};

TEST_F(LoadingScreen, WithoutALogoTheSceneStartsAtOnceAndTheLoadEnds) {
    ASSERT_TRUE(screen->Init(core.get()));
    EXPECT_TRUE(screen->UpdateLoadingScreen(false));
    EXPECT_EQ(screen->IsLogoDone(), 1);
    const float start = screen->GetStartPercent();
    EXPECT_GT(start, 0.0f);
    EXPECT_LT(start, 100.0f);
    EXPECT_FLOAT_EQ(screen->GetBar()->GetScale().x, 1.0f);
    EXPECT_EQ(screen->GetState(), 0);
    screen->FinishTracking();
    EXPECT_TRUE(fs::exists(dir / "progressInfo"));
    EXPECT_FALSE(screen->UpdateLoadingScreen(true));   // 100 percent: done
    EXPECT_FLOAT_EQ(screen->GetBar()->GetScale().x, 0.0f);
    EXPECT_EQ(screen->GetState(), 1);
}

TEST_F(LoadingScreen, ALogoStillRunningKeepsTheScreenUntilItEnds) {
    ASSERT_TRUE(screen->Init(core.get()));
    screen->SetLogo(MakeLogo(1.0f));   // 1.2 s in all
    EXPECT_TRUE(screen->UpdateLoadingScreen(false));
    screen->FinishTracking();
    int frames = 0;
    while (screen->GetState() == 0 && frames < 100) {
        screen->UpdateLoadingScreen(true);
        ++frames;
    }
    EXPECT_EQ(screen->GetState(), 2);   // the logo ended after the load: both at 100
    EXPECT_GE(frames, 20);              // 1.2 s at 0.05 s a frame
    EXPECT_LE(frames, 26);
}

TEST_F(LoadingScreen, ALoadThatOutlastsTheLogoStartsTheBarWhereTheLogoEnded) {
    ASSERT_TRUE(screen->Init(core.get()));
    screen->SetLogo(MakeLogo(0.1f));   // 0.3 s
    int steps = 0;
    while (!screen->IsLogoDone() && steps < 50) {
        screen->UpdateLoadingScreen(false);
        ++steps;
    }
    ASSERT_EQ(screen->IsLogoDone(), 1);
    const float start = screen->GetStartPercent();
    EXPECT_GT(start, 0.0f);
    screen->UpdateLoadingScreen(false);
    const float scale = screen->GetBar()->GetScale().x;
    EXPECT_FLOAT_EQ(scale, LoadBarScale(screen->GetPercent(), start));
    EXPECT_LT(scale, 1.0f);
    EXPECT_EQ(screen->GetState(), 0);
}

// The start makes the logo and the loading screen inside a load of the file
// system, which only notes pictures: theirs are shown at once, so they are
// decoded when made and no frame of theirs waits on a decode.
TEST_F(LoadingScreen, ThePicturesShownFirstAreDecodedWhenMadeAlsoInALoad) {
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Case> cases = {
        {"the logo", [&] { delete MakeLogo(2.0f); }},
        {"the loading screen", [&] { ASSERT_TRUE(screen->Init(core.get())); }},
    };
    for (const Case& c : cases) {
        const qelcore::CRenderSystem* render = core->GetRender();
        const int noted = render->GetTexturesDeferred(), decoded = render->GetTexturesDecodedLate();
        {
            qelfile::CFileSystem::CLoadScope load(core->GetFileSystem());
            c.make();
        }
        EXPECT_GT(render->GetTexturesDeferred(), noted) << c.what << ": nothing was made inside the load";
        EXPECT_EQ(render->GetTexturesDecodedLate() - decoded, render->GetTexturesDeferred() - noted) << c.what;
    }
}

TEST_F(LoadingScreen, AMissingSceneObjectFailsItsInit) {
    std::ifstream in(fs::path(RW_SOURCE_DIR) / "Data" / "Models" / "Vm_mainmenu.QELM");
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const size_t at = text.find("Name=\"play\"");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 11, "Name=\"stop\"");
    std::ofstream(dir / "Vm_mainmenu.QELM") << text;
    qelcore::InvalidatePathCache();
    EXPECT_FALSE(screen->Init(core.get()));
    EXPECT_TRUE(qelcore::LogHasText(L"Load objects load progress. Object = play"));
}

// The play sign appears only once the load is done: while loading, the scene
// draws everything but it.
TEST_F(LoadingScreen, ThePlaySignIsDrawnOnlyOnceTheLoadIsDone) {
    ASSERT_TRUE(screen->Init(core.get()));
    auto* device = static_cast<qelcore::CNullRenderDevice*>(core->GetRender()->GetDevice());
    auto drawsOfAStep = [&] {
        const size_t before = device->Draws().size();
        core->GetRender()->Begin();
        screen->UpdateLoadingScreen(true);
        core->GetRender()->End();
        return device->Draws().size() - before;
    };
    const size_t loading = drawsOfAStep();
    EXPECT_EQ(screen->GetState(), 0);
    screen->FinishTracking();
    const size_t done = drawsOfAStep();
    EXPECT_NE(screen->GetState(), 0);
    EXPECT_EQ(loading, static_cast<size_t>(CLoadProgress::kSceneObjects - 1));
    EXPECT_EQ(done, static_cast<size_t>(CLoadProgress::kSceneObjects));
}

// A load of many short steps presents the loading screen at most every 33 ms
// of the step clock, while the logo and the bar go on advancing at every step:
// skipping the logo (so that the costlier scene is drawn) never slows the load.
TEST_F(LoadingScreen, LoadStepsPresentAtMostEveryThirtyThreeMilliseconds) {
    struct Case { float step; bool logo; int steps; int presents; };
    // 12 ms steps: one present in three; 50 ms steps: every step.
    const Case cases[] = {{0.012f, false, 30, 10}, {0.012f, true, 30, 10}, {0.05f, false, 10, 10}};
    for (const Case& c : cases) {
        qelcore::CTimer::SetFixedStep(c.step);
        screen = std::make_unique<CLoadProgress>();
        ASSERT_TRUE(screen->Init(core.get()));
        if (c.logo) screen->SetLogo(MakeLogo(10.0f));
        auto* device = static_cast<qelcore::CNullRenderDevice*>(core->GetRender()->GetDevice());
        const int before = device->PresentCount();
        for (int i = 0; i < c.steps; ++i) screen->UpdateLoadingScreen(false);
        EXPECT_EQ(device->PresentCount() - before, c.presents) << c.step << (c.logo ? " with a logo" : "");
        if (!c.logo) {
            // The bar followed the last step, drawn or not.
            EXPECT_FLOAT_EQ(screen->GetBar()->GetScale().x, LoadBarScale(screen->GetPercent(), screen->GetStartPercent()));
        }
        // The game's own frames (draw only) are never held back.
        core->GetRender()->Begin();
        const size_t draws = device->Draws().size();
        screen->UpdateLoadingScreen(true);
        EXPECT_GT(device->Draws().size(), draws);
        core->GetRender()->End();
    }
}

} // namespace
