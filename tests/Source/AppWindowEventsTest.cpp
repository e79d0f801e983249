// SPDX-License-Identifier: GPL-3.0-or-later
// The application's window events and the activity handling on a started
// application: events pushed into the headless window reach it through the
// window system's pump, as the desktop's do.
#include <gtest/gtest.h>

#include <filesystem>

#include "AppConfig.h"
#include "backend/headless/HeadlessWindowBackend.h"
#include "backend/headless/NullRenderDevice.h"
#include "Game.h"
#include "GameApp.h"
#include "GameHarness.h"
#include "qelcore/Log.h"
#include "qelcore/Path.h"
#include "qelcore/WindowBackend.h"
#include "qelcore/WindowSystem.h"
#include "qelgame/GameCore.h"
#include "qelcore/RenderSystem.h"
#include "qelgame/StaticObject3D.h"
#include "qelvideo/VideoPlayer.h"

namespace fs = std::filesystem;
using namespace qelcore;
using Type = SWindowEvent::Type;

namespace {

// An application brought up to the end of Init, as the entry does it.
class StartedApp : public ::testing::Test {
protected:
    void Start(const std::string& ini = "", unsigned deviceFaults = 0, bool expectInit = true) {
        if (!ini.empty()) m_harness.WriteFile("game.ini", ini);
        m_oldCwd = fs::current_path();
        fs::current_path(m_harness.Folder());
        InvalidatePathCache();
        g_AppConfig.Load(L"DataLoc\\config.xml");
        g_WorkFolder = g_UserFolder = m_harness.Folder().wstring();
        g_WindowTitle = L"Risewell";
        InitDebugSystem(g_UserFolder, L"log.html");
        g_Starting = 1;
        g_pApp = new CGameApp();
        Device()->SetFaults(deviceFaults);
        ASSERT_EQ(g_pApp->Init(L"game.ini"), expectInit);
    }
    void TearDown() override {
        if (g_pApp) {
            g_pApp->Release();
            delete g_pApp;
        }
        ShutdownDebugSystems();
        g_AppConfig.SetDefaults();
        ResetAppGlobals();
        if (!m_oldCwd.empty()) fs::current_path(m_oldCwd);
        InvalidatePathCache();
    }
    // One event from the desktop, handled at the next pump.
    void Deliver(Type type) {
        SWindowEvent event;
        event.type = type;
        auto* backend = dynamic_cast<CHeadlessWindowBackend*>(g_pApp->GetWindow()->GetBackend());
        ASSERT_NE(backend, nullptr);
        backend->PushEvent(event);
        g_pApp->GetWindow()->PeekMessageWindow();
    }
    // The headless render device (tests switch its faults on and give it sizes).
    CNullRenderDevice* Device() const {
        return static_cast<CNullRenderDevice*>(g_pApp->GetCore()->GetRender()->GetDevice());
    }
    bool Frozen() const { return g_pApp->GetCore()->GetVideoPlayer()->IsFrozen(); }

    rwtest::CScopedEnv m_backend{"QEL_BACKEND", "headless"};
    rwtest::CGameHarness m_harness;
    fs::path m_oldCwd;
};

TEST_F(StartedApp, CloseIsIgnoredWhileStartingAsksTheGameInPlayAndDestroysAfterTheLoopsClose) {
    Start();
    Deliver(Type::Close);
    EXPECT_EQ(g_QuitRequest, 0);
    EXPECT_FALSE(g_pApp->GetWindow()->IsDelete());

    g_Starting = 0;
    Deliver(Type::Close);
    EXPECT_EQ(g_QuitRequest, 1);
    EXPECT_FALSE(g_pApp->GetWindow()->IsDelete());
    EXPECT_FALSE(LogHasText(L"Release No Window Beg."));

    ASSERT_NE(g_pWideBack, nullptr);
    g_CloseSent = 1;
    Deliver(Type::Close);
    EXPECT_TRUE(g_pApp->GetWindow()->IsDelete());
    EXPECT_EQ(g_pWideBack, nullptr);
    EXPECT_TRUE(LogHasText(L"Release No Window Beg."));
    EXPECT_TRUE(LogHasText(L"FileSystem Release OK."));
    EXPECT_EQ(g_pApp->GetGame(), nullptr);
}

TEST_F(StartedApp, TheWidescreenBarsLoadAtTheirPlaceAndGoWithTheLastRelease) {
    Start();
    ASSERT_NE(g_pWideBack, nullptr);
    EXPECT_EQ(g_pWideBack->GetPosition3D(), qelmath::Vec3(0.0f, 490.0f, 0.0f));
    EXPECT_FALSE(LogHasText(L"Load Wide Back model."));
    g_pApp->Release();
    EXPECT_EQ(g_pWideBack, nullptr);
    EXPECT_TRUE(LogHasText(L"WideBack Release OK."));
    delete g_pApp;
    g_pApp = nullptr;
}

TEST_F(StartedApp, ActivityChangesActOnlyAfterStartUp) {
    Start();
    Deliver(Type::FocusLost);
    EXPECT_FALSE(g_pApp->IsActive());
    EXPECT_FALSE(Frozen());            // starting: not acted upon
    Deliver(Type::FocusGained);
    g_Starting = 0;

    Deliver(Type::FocusLost);
    EXPECT_TRUE(Frozen());
    Deliver(Type::Minimized);
    Deliver(Type::FocusGained);
    EXPECT_FALSE(g_pApp->IsActive());  // still minimized
    EXPECT_TRUE(Frozen());
    Deliver(Type::Restored);
    EXPECT_TRUE(g_pApp->IsActive());
    EXPECT_FALSE(Frozen());
}

// A repaint the desktop asks for draws a frame only while a started game is
// paused and the loop has not closed the window yet.
TEST_F(StartedApp, ARepaintWhilePausedDrawsOneFrameOnlyInPlay) {
    Start();
    struct SCase {
        const char* name;
        int starting;
        int closeSent;
        Type pause;
        long frames;
    } cases[] = {
        {"starting", 1, 0, Type::FocusLost, 0},
        {"in play with the focus", 0, 0, Type::FocusGained, 0},
        {"in play without the focus", 0, 0, Type::FocusLost, 1},
        {"in play minimized", 0, 0, Type::Minimized, 1},
        {"after the loop's close", 0, 1, Type::FocusLost, 0},
    };
    const CRenderSystem* render = g_pApp->GetRender();
    ASSERT_NE(render, nullptr);
    for (const auto& c : cases) {
        g_Starting = c.starting;
        g_CloseSent = c.closeSent;
        Deliver(c.pause);
        const long before = render->GetFrameCount();
        Deliver(Type::Exposed);
        EXPECT_EQ(render->GetFrameCount() - before, c.frames) << c.name;
        Deliver(Type::Restored);
        Deliver(Type::FocusGained);
    }
    g_CloseSent = 0;
}

TEST_F(StartedApp, ResumeSwitchesToFullScreenWhenTheModeNeedsIt) {
    Start();
    // A windowed setting whose mode fills the (headless, 1024 x 768) desktop:
    // such a window can only be shown full screen.
    const auto& mode = g_DisplayModes.at(g_ModeIndex);
    ASSERT_EQ(mode.width, 1024);
    ASSERT_TRUE(g_pApp->GetWindow()->IsModeFullScreen(mode.width, mode.height));
    g_DevParams.FullScreen = 0;
    m_harness.WriteFile("game.ini", "[Video]\nFullScreen=0\n");
    g_Starting = 0;
    Deliver(Type::FocusLost);
    EXPECT_EQ(g_DevParams.FullScreen, 0);   // nothing while suspended
    Deliver(Type::FocusGained);
    EXPECT_EQ(g_DevParams.FullScreen, 1);
    EXPECT_EQ(m_harness.Ini(L"Video", L"FullScreen").value_or(L"?"), L"1");
}

TEST_F(StartedApp, DeviceRequestsAreServedBetweenFrames) {
    Start();
    g_Starting = 0;
    g_NewDevParams = g_DevParams;
    g_NewDevParams.Width = 800;
    g_NewDevParams.Height = 600;
    g_NewDevParams.FullScreen = 0;     // a window of that size
    EXPECT_EQ(qelgame::GetKW(), 1.0f);
    EXPECT_EQ(qelgame::GetKH(), 1.0f);
    // The null device does not follow the headless window: give it the size.
    CNullRenderDevice* device = Device();
    device->SetDrawableSize(800, 600);
    g_DeviceRequest = 3;   // a revert
    EXPECT_TRUE(g_pApp->ServeDeviceRequest());
    EXPECT_EQ(g_DeviceRequest, 0);
    EXPECT_EQ(g_DeviceResult, 2);
    // The interface scale follows the new 800 x 600 window.
    EXPECT_EQ(qelgame::GetKW(), 0.78125f);
    EXPECT_EQ(qelgame::GetKH(), 0.78125f);

    g_DeviceResult = 0;
    g_DeviceRequest = 1;   // a new mode that works: nothing to report
    device->SetDrawableSize(1280, 720);
    EXPECT_TRUE(g_pApp->ServeDeviceRequest());
    EXPECT_EQ(g_DeviceRequest, 0);
    EXPECT_EQ(g_DeviceResult, 0);
    // A wider screen letterboxes the interface: the height decides.
    EXPECT_EQ(qelgame::GetKW(), 0.9375f);
    EXPECT_EQ(qelgame::GetKH(), 0.9375f);

    g_DeviceRequest = 2;   // widescreen switch: Wide is written from the requested mode
    g_NewDevParams.Wide = 0;
    m_harness.WriteFile("game.ini", "[Video]\nWide=7\n");
    EXPECT_TRUE(g_pApp->ServeDeviceRequest());
    EXPECT_EQ(g_DeviceRequest, 0);
    EXPECT_EQ(m_harness.Ini(L"Video", L"Wide").value_or(L"?"), L"0");
}

TEST_F(StartedApp, FailedDeviceChangesEndTheLoopOrAreReportedToTheGame) {
    Start();
    g_Starting = 0;
    struct Case {
        int request;
        unsigned faults;
        bool loopGoesOn;
        int result;
        const wchar_t* error;
    } cases[] = {
        {1, CNullRenderDevice::FAIL_REINIT, true, 1, L"mRenderSys ReInit."},   // the game reverts
        {3, CNullRenderDevice::FAIL_REINIT, false, 0, L"mRenderSys re ReInit."},
        {1, CNullRenderDevice::FAIL_RELEASE_AND_SAVE, false, 0, L"mRenderSys Release and Save."},
        {3, CNullRenderDevice::FAIL_RELEASE_AND_SAVE, false, 0, L"mRenderSys Release and Save."},
    };
    for (const auto& c : cases) {
        InitDebugSystem(g_UserFolder, L"log.html");   // a fresh entry list per case
        Device()->SetFaults(c.faults);
        g_NewDevParams = g_DevParams;
        g_DeviceResult = 0;
        g_DeviceRequest = c.request;
        EXPECT_EQ(g_pApp->ServeDeviceRequest(), c.loopGoesOn) << c.error;
        EXPECT_EQ(g_DeviceResult, c.result) << c.error;
        bool logged = false;
        for (const auto& e : GetLogEntries()) logged = logged || (e.level == LogLevel::Error && e.text == c.error);
        EXPECT_TRUE(logged) << c.error;
    }
    Device()->SetFaults(0);
}

TEST_F(StartedApp, AResumeThatCannotSaveTheDeviceFails) {
    Start();
    g_DevParams.FullScreen = 0;
    g_Starting = 0;
    Deliver(Type::FocusLost);
    Device()->SetFaults(CNullRenderDevice::FAIL_RELEASE_AND_SAVE);
    EXPECT_FALSE(g_pApp->Resume());
    EXPECT_TRUE(LogHasText(L"Pause. mRenderSys Release and Save."));
    Device()->SetFaults(0);
}

TEST_F(StartedApp, ADeviceThatCannotStartEndsStartUp) {
    Start("[Video]\nWidth=800\nHeight=600\n", CNullRenderDevice::FAIL_INIT, false);
    EXPECT_TRUE(LogHasText(L"Init render."));
    EXPECT_FALSE(LogHasText(L"Init render [OK]."));
    EXPECT_EQ(g_pWideBack, nullptr);
    g_pApp->Release();
    // What was read is written back, nothing else.
    EXPECT_EQ(m_harness.Ini(L"Video", L"Width").value_or(L"?"), L"800");
    EXPECT_EQ(m_harness.Ini(L"Video", L"Height").value_or(L"?"), L"600");
    delete g_pApp;
    g_pApp = nullptr;
}

} // namespace
