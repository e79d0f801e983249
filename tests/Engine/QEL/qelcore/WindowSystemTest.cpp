// SPDX-License-Identifier: GPL-3.0-or-later
// The window system over the headless backend: window events to the owner's
// calls, the destroy paths (QEL_MAX_FRAMES, from outside, a close the owner
// lets through), sizes and full screen, the icon, and input routing.
#include <gtest/gtest.h>

#include <filesystem>

#include "RecordingWindowEvents.h"
#include "backend/headless/HeadlessWindowBackend.h"
#include "qelcore/Backends.h"
#include "qelcore/InputSystem.h"
#include "qelcore/Path.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/WindowBackend.h"

using namespace qelcore;
using Type = SWindowEvent::Type;

namespace {

// Drives CWindowSystem over CHeadlessWindowBackend. Events pushed into the backend are dispatched
// by PeekMessageWindow. Window events become calls on the owner, which CRecordingWindowEvents
// records as strings, and input events go to a connected CInputSystem. PeekMessageWindow returns 0
// while the window lives and 3 once it has been destroyed, whether by QEL_MAX_FRAMES,
// RequestDestroyFromOutside or a close the owner lets through. After that it delivers nothing.
// Other tests cover the desktop-size rule that forces full screen, Init and ReInit refusals, the
// icon, and mapping the mouse into interface units.
SWindowEvent Event(Type type, int code = 0, bool down = false, int x = 0, int y = 0) {
    SWindowEvent e;
    e.type = type;
    e.code = code;
    e.down = down;
    e.x = x;
    e.y = y;
    return e;
}

using Calls = std::vector<std::string>;

// Loops call SetUp again to get a fresh window system and recorder for each case. Replacing the
// unique_ptrs destroys the previous ones.
class WindowSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto backend = std::make_unique<CHeadlessWindowBackend>();
        m_backend = backend.get();
        // The window system takes ownership of the backend. m_backend is valid only while m_window
        // holds it.
        m_window = std::make_unique<CWindowSystem>(std::move(backend));
        m_events = std::make_unique<CRecordingWindowEvents>(m_window.get());
    }
    int Open(int w = 800, int h = 600, int fullScreen = 0) {
        // Init can change fullScreen through its reference, so Open saves the value for tests to
        // check.
        int result = m_window->Init(L"Risewell", L"Risewell", 101, w, h, fullScreen, m_events.get(), nullptr);
        m_fullScreen = fullScreen;
        return result;
    }
    const Calls& Received() const { return m_events->calls; }
    CHeadlessWindowBackend* m_backend = nullptr;
    std::unique_ptr<CWindowSystem> m_window;
    std::unique_ptr<CRecordingWindowEvents> m_events;
    int m_fullScreen = 0;
};

TEST_F(WindowSystemTest, WindowEventsBecomeTheOwnersCalls) {
    struct SCase {
        const char* name;
        std::vector<SWindowEvent> events;
        Calls expected;
        bool ownerLetsClose = false;
        int pump = 0;
    };
    // Unless a case says otherwise, the owner refuses a close and the pump returns 0. Exposed asks
    // for a paint only while the window is inactive or minimized, and a restore makes it active
    // again. Two closes in one pump make one call. A close the owner lets through destroys the
    // window inside that pump, drops the FocusLost after it, and returns 3.
    const SCase cases[] = {
        {"focus", {Event(Type::FocusLost), Event(Type::FocusGained)}, {"activate 0", "activate 1"}},
        {"minimize", {Event(Type::Minimized), Event(Type::Restored)}, {"minimized", "restored 800x600"}},
        {"close once per pump", {Event(Type::Close), Event(Type::Close)}, {"close"}},
        {"a close the owner lets through ends the pump", {Event(Type::Close), Event(Type::FocusLost)},
         {"close", "destroyed"}, true, 3},
        {"display", {Event(Type::DisplayChanged)}, {"settings"}},
        {"exposed while active", {Event(Type::Exposed)}, {}},
        {"exposed while inactive", {Event(Type::FocusLost), Event(Type::Exposed)}, {"activate 0", "paint"}},
        {"exposed while minimized", {Event(Type::Minimized), Event(Type::Exposed)}, {"minimized", "paint"}},
        {"exposed after the restore", {Event(Type::Minimized), Event(Type::Restored), Event(Type::Exposed)},
         {"minimized", "restored 800x600"}},
        {"input is for the input system", {Event(Type::Key, 0x1C, true), Event(Type::MouseMove, 0, false, 5, 5)},
         {}},
    };
    for (const auto& c : cases) {
        // A fresh fixture per case keeps calls from carrying over.
        SetUp();
        m_events->letClose = c.ownerLetsClose;
        ASSERT_EQ(Open(), 0);
        for (const auto& e : c.events) m_backend->PushEvent(e);
        EXPECT_EQ(m_window->PeekMessageWindow(), c.pump) << c.name;
        EXPECT_EQ(Received(), c.expected) << c.name;
    }
}

// With a render system connected (the game's case) QEL_MAX_FRAMES counts the
// frames it presented: pumps that draw nothing (a skipped loading step, a
// paused game) do not count.
TEST_F(WindowSystemTest, MaxFramesCountsPresentedFramesWhenARenderSystemIsConnected) {
    CScopedEnv maxFrames("QEL_MAX_FRAMES", "2");
    CRenderSystem render(CreateNullRenderDevice());
    SDevInitParams params;
    ASSERT_EQ(render.Init(reinterpret_cast<HWND>(1), params), 0);
    m_window->SetRender(&render);
    ASSERT_EQ(Open(), 0);
    // Ten pumps with no Begin/End: none of them is a presented frame.
    for (int pump = 0; pump < 10; ++pump) ASSERT_EQ(m_window->PeekMessageWindow(), 0) << "nothing presented yet";
    for (int frame = 1; frame <= 2; ++frame) {
        ASSERT_EQ(m_window->PeekMessageWindow(), 0) << frame;
        ASSERT_EQ(render.Begin(), 0);
        ASSERT_EQ(render.End(), 0);
    }
    // Two presented frames reach the limit of 2, and the next pump destroys.
    EXPECT_EQ(m_window->PeekMessageWindow(), 3) << "two frames presented: the next pump destroys";
    EXPECT_EQ(Received(), (Calls{"destroyed"}));
    // Disconnects render before this local is destroyed, since the fixture's window system
    // outlives it.
    m_window->SetRender(nullptr);
}

// The program's icon resource 101 is Data/Icons/icon101.png, given to the window.
TEST_F(WindowSystemTest, TheIconResourceBecomesTheWindowsIcon) {
    const std::filesystem::path old = std::filesystem::current_path();
    // The icon is looked up relative to the current folder. InvalidatePathCache makes the path
    // helpers resolve again after the change.
    std::filesystem::current_path(RW_SOURCE_DIR);
    InvalidatePathCache();
    ASSERT_EQ(Open(), 0);
    EXPECT_EQ(m_backend->GetIconWidth(), 128);
    EXPECT_EQ(m_backend->GetIconHeight(), 128);
    // The icon's first pixel sits in a rounded corner, so its low byte must be 0.
    EXPECT_EQ(m_backend->GetIconFirstPixel() & 0xFF, 0u) << "the rounded corner is transparent";
    m_window->DestroyWnd();
    SetUp();
    // Nothing under the temp directory provides the icon, so the window gets none.
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    InvalidatePathCache();
    ASSERT_EQ(Open(), 0);   // no icon file: the window comes up without one
    EXPECT_EQ(m_backend->GetIconWidth(), 0);
    // Restoring the folder and the cache lets later tests resolve paths as before.
    std::filesystem::current_path(old);
    InvalidatePathCache();
}

TEST_F(WindowSystemTest, MaxFramesDestroysTheWindowFromOutsideAfterThatManyPumps) {
    CScopedEnv maxFrames("QEL_MAX_FRAMES", "3");
    ASSERT_EQ(Open(), 0);
    // With no render system connected, each pump counts. Pumps 1 to 3 run, and the fourth
    // destroys.
    for (int pump = 1; pump <= 3; ++pump) ASSERT_EQ(m_window->PeekMessageWindow(), 0) << pump;
    EXPECT_TRUE(Received().empty());
    EXPECT_EQ(m_window->PeekMessageWindow(), 3);
    EXPECT_EQ(Received(), (Calls{"destroyed"}));  // already deleted: the release path checks IsDelete()
    EXPECT_TRUE(m_window->IsDelete());
    EXPECT_FALSE(m_backend->IsCreated());
    EXPECT_EQ(m_window->GetHWnd(), nullptr);
    EXPECT_EQ(m_window->PeekMessageWindow(), 3);  // and stays closed, without more calls
    EXPECT_EQ(Received().size(), 1u);
}

TEST_F(WindowSystemTest, MaxFramesZeroOrNonsense) {
    {
        CScopedEnv maxFrames("QEL_MAX_FRAMES", "0");
        ASSERT_EQ(Open(), 0);
        // A limit of 0 destroys on the first pump.
        EXPECT_EQ(m_window->PeekMessageWindow(), 3);
    }
    SetUp();
    // This text is not read as 12: twenty pumps pass without destruction, so the limit is ignored.
    CScopedEnv maxFrames("QEL_MAX_FRAMES", "12abc");
    ASSERT_EQ(Open(), 0);
    for (int pump = 0; pump < 20; ++pump) ASSERT_EQ(m_window->PeekMessageWindow(), 0);
}

TEST_F(WindowSystemTest, DestroyFromOutsideWhetherOrNotTheOwnerDestroysTheWindow) {
    for (bool ownerDestroys : {true, false}) {
        SetUp();
        // With destroyOnDestroy the recorder destroys the window itself when told. Either way
        // there is one "destroyed" call and no backend window.
        m_events->destroyOnDestroy = ownerDestroys;
        ASSERT_EQ(Open(), 0);
        ASSERT_EQ(m_window->PeekMessageWindow(), 0);
        m_window->RequestDestroyFromOutside();
        m_backend->PushEvent(Event(Type::FocusLost));  // not delivered to a window being destroyed
        EXPECT_EQ(m_window->PeekMessageWindow(), 3);
        EXPECT_EQ(Received(), (Calls{"destroyed"}));
        EXPECT_FALSE(m_backend->IsCreated()) << ownerDestroys;
        EXPECT_EQ(m_window->GetHWnd(), nullptr);
    }
}

TEST_F(WindowSystemTest, ACloseTheOwnerKeepsLeavesTheWindowAndOneItLetsThroughDestroysIt) {
    ASSERT_EQ(Open(), 0);
    // During play a close only reaches the game.
    m_backend->PushEvent(Event(Type::Close));
    // The owner refuses, so the pump returns 0 and the window stays, though the recorder logged
    // "close".
    EXPECT_EQ(m_window->PeekMessageWindow(), 0);
    EXPECT_FALSE(m_window->IsDelete());
    EXPECT_TRUE(m_backend->IsCreated());
    // Once the owner lets it through the window goes at once.
    m_events->letClose = true;
    m_backend->PushEvent(Event(Type::Close));
    // The destroy happens within the same pump that delivered the close.
    EXPECT_EQ(m_window->PeekMessageWindow(), 3);
    EXPECT_EQ(Received(), (Calls{"close", "close", "destroyed"}));
    EXPECT_TRUE(m_window->IsDelete());
    EXPECT_FALSE(m_backend->IsCreated());
    // Nothing reaches the owner any more.
    m_backend->PushEvent(Event(Type::Close));
    m_backend->PushEvent(Event(Type::FocusLost));
    // Events queued after the destroy are dropped, and the count stays at three.
    EXPECT_EQ(m_window->PeekMessageWindow(), 3);
    EXPECT_EQ(Received().size(), 3u);
}

// A window without an owner (the engine's own tools) closes on request and
// ignores the rest.
TEST_F(WindowSystemTest, WithoutAnOwnerACloseDestroysTheWindow) {
    int fullScreen = 0;
    // With a null owner there is nothing to call, and nothing can be recorded.
    ASSERT_EQ(m_window->Init(L"t", L"t", 101, 800, 600, fullScreen, nullptr, nullptr), 0);
    for (Type type : {Type::FocusLost, Type::Minimized, Type::Exposed, Type::Restored, Type::DisplayChanged})
        m_backend->PushEvent(Event(type));
    // Without an owner these events change nothing.
    EXPECT_EQ(m_window->PeekMessageWindow(), 0);
    EXPECT_FALSE(m_window->IsDelete());
    m_backend->PushEvent(Event(Type::Close));
    // A close destroys at once, with no one asked.
    EXPECT_EQ(m_window->PeekMessageWindow(), 3);
    EXPECT_TRUE(m_window->IsDelete());
    EXPECT_FALSE(m_backend->IsCreated());
    EXPECT_TRUE(Received().empty());
}

TEST_F(WindowSystemTest, SizesThatNeedTheWholeDesktopAreFullScreen) {
    // The headless backend reports a 1024 x 768 desktop.
    m_window->UpdateSizeDesktop();
    EXPECT_EQ(m_window->GetDesktopWidth(), 1024);
    EXPECT_EQ(m_window->GetDesktopHeight(), 768);
    // A mode is full screen when either dimension reaches the desktop's. 1024 x 600 and 800 x 768
    // qualify; 1023 x 767 does not.
    const std::tuple<int, int, bool> cases[] = {
        {1024, 768, true}, {1024, 600, true}, {800, 768, true}, {1280, 1024, true},
        {800, 600, false}, {1023, 767, false},
    };
    for (auto [w, h, full] : cases) EXPECT_EQ(m_window->IsModeFullScreen(w, h), full) << w << "x" << h;

    ASSERT_EQ(Open(1024, 768, 0), 0);
    // Init turns the windowed request into 1, because 1024 x 768 needs the whole desktop.
    EXPECT_EQ(m_fullScreen, 1);  // cannot be shown in a window
    EXPECT_TRUE(m_window->IsFullScreen());
    int fullScreen = 0;
    ASSERT_EQ(m_window->ReInit(800, 600, fullScreen, nullptr), 0);
    EXPECT_EQ(fullScreen, 0);
    EXPECT_FALSE(m_window->IsFullScreen());
    EXPECT_EQ(m_window->GetWidth(), 800);
    EXPECT_EQ(m_window->GetHeight(), 600);
    fullScreen = 1;
    ASSERT_EQ(m_window->ReInit(800, 600, fullScreen, nullptr), 0);
    // Full screen at 800 x 600 takes the desktop's width, 1024.
    EXPECT_EQ(m_window->GetWidth(), 1024);  // full screen covers the desktop
}

TEST_F(WindowSystemTest, InitAndReInitRefuseWhatCannotBeDone) {
    // A zero width is refused.
    EXPECT_LT(Open(0, 600), 0);
    int fullScreen = 0;
    EXPECT_LT(m_window->ReInit(800, 600, fullScreen, nullptr), 0);  // no window yet
    // With no window, the pump returns 0, not 3.
    EXPECT_EQ(m_window->PeekMessageWindow(), 0);
    ASSERT_EQ(Open(), 0);
    EXPECT_LT(Open(), 0);  // one window at a time
    EXPECT_LT(m_window->ReInit(-1, 600, fullScreen, nullptr), 0);
    m_window->DestroyWnd();
    // ReInit needs a live window.
    EXPECT_LT(m_window->ReInit(800, 600, fullScreen, nullptr), 0);
    // After DestroyWnd, Init works again and the new window is not marked deleted.
    ASSERT_EQ(Open(), 0);  // a new window after the old one is gone
    EXPECT_FALSE(m_window->IsDelete());
    EXPECT_EQ(m_window->PeekMessageWindow(), 0);
}

TEST_F(WindowSystemTest, MinimizeAndRaiseComeBackAsWindowEvents) {
    ASSERT_EQ(Open(), 0);
    // The second Minimize on a minimized window adds no call.
    m_window->Minimize();
    m_window->Minimize();
    m_window->PeekMessageWindow();
    m_window->RaiseAndRestore();
    m_window->PeekMessageWindow();
    EXPECT_EQ(Received(), (Calls{"minimized", "restored 800x600"}));
}

// A window whose drawable has twice the pixels of its event coordinates.
class CHighDpiBackend : public CHeadlessWindowBackend {
public:
    // Event coordinates are 960 x 540, while the drawable has 1920 x 1080 pixels.
    void GetWindowSize(int& w, int& h) const override { w = 960, h = 540; }
    void GetDrawableSize(int& w, int& h) const override { w = 1920, h = 1080; }
};

TEST(WindowSystemInput, InputEventsReachTheInputSystemInInterfaceUnits) {
    auto backend = std::make_unique<CHighDpiBackend>();
    // The raw pointer pushes events; it stays valid while window owns the backend.
    CHighDpiBackend* events = backend.get();
    CWindowSystem window(std::move(backend));
    CInputSystem input;
    window.SetInput(&input);
    CRecordingWindowEvents owner(&window);
    int fullScreen = 0;
    ASSERT_EQ(window.Init(L"t", L"t", 101, 800, 600, fullScreen, &owner, nullptr), 0);
    ASSERT_EQ(input.Init(window.GetHWnd()), 0);
    ASSERT_EQ(input.Acquire(), 0);

    struct SCase {
        SWindowEvent event;
        int ix, iy;
    };
    // The 1024 x 768 interface fits the 540 height and is 720 wide, leaving 120-unit bars.
    // (480,270) gives (480 - 120) / 720 * 1024 = 512 and 270 / 540 * 768 = 384. Points on a bar
    // clamp to 0. Interface events are already in interface units, so (1500, -3) clamps to (1023,
    // 0).
    const SCase moves[] = {
        {Event(Type::MouseMove, 0, false, 480, 270), 512, 384},  // the centre
        {Event(Type::MouseMove, 0, false, 120, 0), 0, 0},        // letterbox corner
        {Event(Type::MouseMove, 0, false, 5, 270), 0, 384},      // on the bar
        {Event(Type::MouseMoveInterface, 0, false, 1500, -3), 1023, 0},
    };
    for (const auto& c : moves) {
        events->PushEvent(c.event);
        window.PeekMessageWindow();
        input.Update();
        EXPECT_EQ(input.GetMouseX(), c.ix) << c.event.x << "," << c.event.y;
        EXPECT_EQ(input.GetMouseY(), c.iy) << c.event.x << "," << c.event.y;
    }
    // In wide mode the picture spans the whole width: the side is no bar any more.
    bool wide = true;
    window.SetWideQuery([&wide] { return wide; });
    events->PushEvent(Event(Type::MouseMove, 0, false, 0, 270));
    window.PeekMessageWindow();
    input.Update();
    // In wide mode 960 points span 960 * 768 / 540 ≈ 1365.3 units centred on 512, so x = 0 gives
    // 512 - 682.7 ≈ -171.
    EXPECT_EQ(input.GetMouseX(), -171);
    wide = false;
    events->PushEvent(Event(Type::MouseMove, 0, false, 0, 270));
    window.PeekMessageWindow();
    input.Update();
    // Out of wide mode the same point is on the bar again and clamps to 0.
    EXPECT_EQ(input.GetMouseX(), 0);

    SWindowEvent text = Event(Type::Text);
    text.text = "\xD0\x96!";
    events->PushEvent(Event(Type::Key, 0x29, true));
    events->PushEvent(Event(Type::MouseButton, 2, true));
    events->PushEvent(Event(Type::MouseWheel, -1));
    events->PushEvent(text);
    events->PushEvent(Event(Type::MouseLeave));
    window.PeekMessageWindow();
    input.Update();
    EXPECT_TRUE(input.IsKey(0x29, 1));
    EXPECT_TRUE(input.IsButton(2, 1));
    // One wheel step of -1 becomes -120.
    EXPECT_EQ(input.GetWheel(), -120);
    EXPECT_EQ(input.GetTypedText(), L"Ж!");
    EXPECT_FALSE(input.IsMouseInWindow());
    // None of the input events reached the owner.
    EXPECT_TRUE(owner.calls.empty());
}

} // namespace
