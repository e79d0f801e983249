// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A real window and core working in the source tree with the game's own
// configuration (paths, render settings, texts), as the program sets itself up.
// Skips without a display; callers return from SetUp when Ready() is false.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "AppConfig.h"
#include "GLTestWindow.h"
#include "KeptPicture.h"
#include "PixelProbe.h"
#include "SkipOrFail.h"
#include "qelcore/Path.h"
#include "qelcore/RenderSystem.h"
#include "qelgame/GameCore.h"
#include "qelgame/InterfaceView.h"

namespace rwtest {

class CGameDataWindowTest : public ::testing::Test, public CPixelProbe {
protected:
    static constexpr int kW = 1024, kH = 768;

    void OpenGameData(const char* title) {
        std::string why;
        if (!window.Open(title, kW, kH, why)) RW_SKIP_OR_FAIL_IN_CI(why);
        oldCwd = std::filesystem::current_path();
        std::filesystem::current_path(RW_SOURCE_DIR);
        core = std::make_unique<qelgame::CGameCore>(qelgame::EBackend::Real);
        qelcore::SDevInitParams params;
        ASSERT_EQ(core->GetRender()->Init(window.Get(), params), 0);
        qelgame::CalculateInterfaceKoef(core.get());
        CAppConfig config;
        ASSERT_TRUE(config.Load(L"DataLoc\\config.xml"));
        ASSERT_TRUE(config.InsertPaths(core->GetFileSystem()));
        core->GetRender()->SetFileSystem(core->GetFileSystem());
        ASSERT_TRUE(config.InitRenderSettings(core->GetRender()));
        ASSERT_TRUE(config.LoadText(core->GetTextManager()));
    }
    bool Ready() const { return !IsSkipped() && !HasFatalFailure(); }
    // Draws through `draw` in the interface view, reads the picture back and keeps it as
    // `file` in the build folder.
    template <class F> void Shoot(F draw, const std::string& file) {
        qelcore::CRenderSystem* render = core->GetRender();
        ASSERT_EQ(render->Clear(), 0);
        ASSERT_EQ(render->Begin(), 0);
        {
            qelgame::CInterfaceViewScope view(render, true);
            draw();
        }
        int w = 0, h = 0;
        ASSERT_TRUE(render->GetDevice()->ReadPixels(pixels, w, h));
        ASSERT_EQ(w, kW);
        render->SaveScreenshot(qelcore::ToWide(KeptPicture(file)));
        EXPECT_EQ(render->End(), 0);
    }

    std::filesystem::path oldCwd;
    CGLTestWindow window;
    std::unique_ptr<qelgame::CGameCore> core;
};

} // namespace rwtest
