// SPDX-License-Identifier: GPL-3.0-or-later
// The SDL window system on a real display (Xvfb in CI): a window the render
// device can make a 3.3 core context on, its title, ReInit, and SDL events
// reaching the window's owner and the input system.
#include <gtest/gtest.h>
#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>

#include "RecordingWindowEvents.h"
#include "qelcore/Backends.h"
#include "qelcore/DisplayProbe.h"
#include "qelcore/InputSystem.h"
#include "qelcore/WindowBackend.h"
#include "SkipOrFail.h"

using namespace qelcore;

namespace {

// The title as SDL must report it, byte for byte, after Init is given the wide title; this checks
// that the non-ASCII letter of the wide title reaches SDL as UTF-8.
const char kTitleUtf8[] = "Risewell \xD0\x96";

// Each test gets a fresh SDL-backed window system with a real input system attached and a recorder
// that counts the callbacks the window makes to its owner.
class SdlWindowTest : public ::testing::Test {
protected:
    // The desktop size is read before it is checked; a desktop width of zero or less is treated
    // like no display at all.
    void SetUp() override {
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) RW_SKIP_OR_FAIL_IN_CI("no display");
        m_window = std::make_unique<CWindowSystem>(CreateSDLWindowBackend());
        m_window->SetInput(&m_input);
        m_events = std::make_unique<CRecordingWindowEvents>(m_window.get());
        m_window->UpdateSizeDesktop();
        if (m_window->GetDesktopWidth() <= 0) RW_SKIP_OR_FAIL_IN_CI("no usable display");
    }
    // The window is torn down first, so the events object it was given in Init still exists while
    // the window closes.
    void TearDown() override {
        m_window.reset();
        m_events.reset();
    }
    // Init may change fullScreen, which is why it is passed by reference. Only after a successful
    // Init is the input system bound to the window handle and acquired, so that pushed SDL events
    // reach it.
    int Open(int w, int h, int& fullScreen) {
        int r = m_window->Init(L"Risewell Ж", L"Risewell Ж", 101, w, h, fullScreen, m_events.get(), nullptr);
        if (r == 0) {
            m_input.Init(m_window->GetHWnd());
            m_input.Acquire();
        }
        return r;
    }
    SDL_Window* Sdl() const { return static_cast<SDL_Window*>(m_window->GetHWnd()); }
    // The X server applies size changes asynchronously: pump until the size is seen.
    bool WaitForSize(int w, int h) {
        // At most 100 tries of 10 ms, about one second. Each try pumps events so that the new size
        // is read.
        for (int i = 0; i < 100; ++i) {
            m_window->PeekMessageWindow();
            if (m_window->GetWidth() == w && m_window->GetHeight() == h) return true;
            SDL_Delay(10);
        }
        return false;
    }
    // SDL_PushEvent returns 1 only when the event was queued.
    void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    SDL_Event WindowEvent(Uint8 which) const {
        // The window ID routes the event to this window rather than to any other.
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = which;
        e.window.windowID = SDL_GetWindowID(Sdl());
        return e;
    }

    std::unique_ptr<CWindowSystem> m_window;
    std::unique_ptr<CRecordingWindowEvents> m_events;
    CInputSystem m_input;
};

TEST_F(SdlWindowTest, OpensAWindowForAnOpenGl33CoreContextWithTheTitle) {
    int fullScreen = 0;
    ASSERT_EQ(Open(800, 600, fullScreen), 0);
    ASSERT_NE(Sdl(), nullptr);
    EXPECT_STREQ(SDL_GetWindowTitle(Sdl()), kTitleUtf8);
    EXPECT_NE(SDL_GetWindowFlags(Sdl()) & SDL_WINDOW_OPENGL, 0u);
    EXPECT_FALSE(m_window->IsFullScreen());
    EXPECT_TRUE(WaitForSize(800, 600));

    // The test makes its own context to check what SDL was asked for: a core profile.
    SDL_GLContext context = SDL_GL_CreateContext(Sdl());
    ASSERT_NE(context, nullptr) << SDL_GetError();
    int profile = 0;
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, &profile);
    EXPECT_EQ(profile, SDL_GL_CONTEXT_PROFILE_CORE);
    using GetString = const unsigned char* (*)(unsigned);
    // glGetString is fetched through SDL at run time instead of being linked directly.
    auto glGetString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    ASSERT_NE(glGetString, nullptr);
    const char* version = reinterpret_cast<const char*>(glGetString(0x1F02 /* GL_VERSION */));
    ASSERT_NE(version, nullptr);
    int major = 0, minor = 0;
    ASSERT_EQ(std::sscanf(version, "%d.%d", &major, &minor), 2) << version;
    // Folds the version into one number. For example, "4.6 Mesa" gives 46 and "3.3" gives 33; both
    // pass.
    EXPECT_GE(major * 10 + minor, 33) << version;
    SDL_GL_DeleteContext(context);
}

TEST_F(SdlWindowTest, ReInitResizesAndSwitchesToADesktopSizedWindow) {
    int fullScreen = 0;
    ASSERT_EQ(Open(800, 600, fullScreen), 0);
    ASSERT_TRUE(WaitForSize(800, 600));
    ASSERT_EQ(m_window->ReInit(640, 480, fullScreen, nullptr), 0);
    // 640x480 is not the desktop size, so ReInit leaves the window windowed.
    EXPECT_EQ(fullScreen, 0);
    EXPECT_TRUE(WaitForSize(640, 480));
    fullScreen = 1;
    ASSERT_EQ(m_window->ReInit(640, 480, fullScreen, nullptr), 0);
    EXPECT_TRUE(m_window->IsFullScreen());
    // Asking for full screen gives a desktop-sized window whatever size was requested.
    EXPECT_TRUE(WaitForSize(m_window->GetDesktopWidth(), m_window->GetDesktopHeight()));
    fullScreen = 0;
    ASSERT_EQ(m_window->ReInit(800, 600, fullScreen, nullptr), 0);
    EXPECT_FALSE(m_window->IsFullScreen());
    EXPECT_TRUE(WaitForSize(800, 600));
}

TEST_F(SdlWindowTest, ADesktopSizedModeOpensFullScreen) {
    int w = m_window->GetDesktopWidth(), h = m_window->GetDesktopHeight();
    EXPECT_TRUE(m_window->IsModeFullScreen(w, h));
    EXPECT_FALSE(m_window->IsModeFullScreen(w / 2, h / 2));
    int fullScreen = 0;
    ASSERT_EQ(Open(w, h, fullScreen), 0);
    // Opening at the desktop size switches to full screen even though 0 was asked for.
    EXPECT_EQ(fullScreen, 1);
    EXPECT_TRUE(m_window->IsFullScreen());
    EXPECT_TRUE(WaitForSize(w, h));
}

TEST_F(SdlWindowTest, CloseBecomesOneCloseRequestAndTheOwnersYesDestroysTheWindow) {
    int fullScreen = 0;
    ASSERT_EQ(Open(800, 600, fullScreen), 0);
    m_window->PeekMessageWindow();
    m_events->calls.clear();
    Uint32 id = SDL_GetWindowID(Sdl());
    // A click on the close box: the window's close, then SDL's quit.
    Push(WindowEvent(SDL_WINDOWEVENT_CLOSE));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    // With letClose false, the close and the quit together give a single close request, and the
    // window stays.
    EXPECT_EQ(m_window->PeekMessageWindow(), 0);
    EXPECT_EQ(m_events->Count("close"), 1);
    EXPECT_NE(SDL_GetWindowFromID(id), nullptr);  // the game decides

    // The recorder now answers yes, so the next close destroys the window. Later pumps keep
    // returning 3.
    m_events->letClose = true;
    Push(WindowEvent(SDL_WINDOWEVENT_CLOSE));
    EXPECT_EQ(m_window->PeekMessageWindow(), 3);
    EXPECT_EQ(m_events->Count("destroyed"), 1);
    EXPECT_TRUE(m_window->IsDelete());
    EXPECT_EQ(SDL_GetWindowFromID(id), nullptr);
    EXPECT_EQ(m_window->PeekMessageWindow(), 3);
}

TEST_F(SdlWindowTest, FocusKeysAndMouseFromSdl) {
    int fullScreen = 0;
    ASSERT_EQ(Open(800, 600, fullScreen), 0);
    ASSERT_TRUE(WaitForSize(800, 600));
    m_events->calls.clear();
    // Three events are queued and then handled by one pump and one input update.
    Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.windowID = SDL_GetWindowID(Sdl());
    key.key.keysym.scancode = SDL_SCANCODE_GRAVE;
    Push(key);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = SDL_GetWindowID(Sdl());
    motion.motion.x = 400;
    motion.motion.y = 300;
    Push(motion);
    m_window->PeekMessageWindow();
    m_input.Update();
    EXPECT_GE(m_events->Count("activate 0"), 1);
    // 0x29 is the input system's own code for the key pushed above, not the SDL scancode.
    EXPECT_TRUE(m_input.IsKey(0x29, 1));
    // The mouse position is scaled to interface pixels. In the 800x600 window the factor is
    // 1024/800 = 1.28, so (400, 300) becomes (512, 384).
    EXPECT_EQ(m_input.GetMouseX(), 512);
    EXPECT_EQ(m_input.GetMouseY(), 384);
}

TEST_F(SdlWindowTest, ShowCursorReportsAndSetsTheCursor) {
    int fullScreen = 0;
    ASSERT_EQ(Open(800, 600, fullScreen), 0);
    // Hiding reports -1 and showing reports 0, and each call really changes SDL's cursor state.
    EXPECT_EQ(ShowCursor(false), -1);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    EXPECT_EQ(ShowCursor(true), 0);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
}

// The start's display probe opens the video driver once for the window: the
// window made after it finds the subsystem open, closing the window keeps it
// for the probe, and letting the probe go closes it. A driver named in the
// environment is taken as asked for and nothing is held.
TEST(DisplayProbe, TheVideoDriverOpenedByTheProbeServesTheWindow) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) RW_SKIP_OR_FAIL_IN_CI("no display");
    // This test needs the video subsystem closed at its start, or its checks would mean nothing.
    ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "an earlier test left the video subsystem open";
    ASSERT_EQ(ProbeDisplay(), "");
    EXPECT_NE(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    {
        CWindowSystem window(CreateSDLWindowBackend());
        window.UpdateSizeDesktop();
        int fullScreen = 0;
        // The window opens on the probe's driver and is closed at the end of this block.
        ASSERT_EQ(window.Init(L"Risewell", L"Risewell", 101, 320, 240, fullScreen, nullptr, nullptr), 0);
    }
    EXPECT_NE(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "closing the window closed the probe's driver";
    ReleaseProbedDisplay();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    // A second release is harmless and leaves the subsystem closed.
    ReleaseProbedDisplay();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);

    // With a driver named in the environment, the probe still succeeds but keeps nothing open. The
    // variable is removed afterwards so that later tests are not affected.
    ASSERT_EQ(setenv("SDL_VIDEODRIVER", "offscreen", 1), 0);
    EXPECT_EQ(ProbeDisplay(), "");
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    unsetenv("SDL_VIDEODRIVER");
}

} // namespace
