// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelcore/WindowSystem.h"

#include <csignal>
#include <cstdlib>

#include "qelcore/InputScript.h"
#include "qelcore/InputScriptPlayer.h"
#include "qelcore/InputSystem.h"
#include "qelcore/Letterbox.h"
#include "qelcore/Log.h"
#include "qelcore/Path.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/StbImage.h"
#include "qelcore/StopSignal.h"
#include "qelcore/StringUtil.h"
#include "qelcore/WindowBackend.h"
#include "qelcore/WindowEvents.h"

namespace qelcore {
namespace {

// The owner of a window nobody owns (the engine's own tools): a close
// request closes it, the rest needs nothing.
class CUnownedWindowEvents final : public IWindowEvents {
public:
    void OnActivate(bool) override {}
    void OnMinimized() override {}
    void OnRestored(int, int) override {}
    // The only handler that does anything: agreeing lets a close request destroy the window.
    bool OnCloseRequested() override { return true; }
    void OnSettingsChanged() override {}
    void OnDestroyed() override {}
    void OnPaintWhileInactive() override {}
};

IWindowEvents& UnownedWindowEvents() {
    // A function-local static gives one shared instance for the whole program, so m_owner can
    // point at it at any time.
    static CUnownedWindowEvents events;
    return events;
}

// QEL_MAX_FRAMES as a count; -1 when unset or not a number.
long MaxFramesFromEnvironment() {
    const char* text = std::getenv("QEL_MAX_FRAMES");
    if (!text || !*text) return -1;
    char* end = nullptr;
    // Base 10; end marks where the digits stopped.
    long n = std::strtol(text, &end, 10);
    // "12abc" leaves end at 'a' and "-3" is negative; both warn and count as unset. "0" is
    // accepted and makes the first pump close the window.
    if (*end != '\0' || n < 0) {
        LogWarning(L"QEL_MAX_FRAMES is not a frame count: " + Utf8ToWide(text));
        return -1;
    }
    return n;
}

// The program's icon resource N is the picture Data\\Icons\\icon<N>.png.
void SetIconResource(IWindowBackend& backend, int iconRes) {
    // For iconRes 3 the name is Data\Icons\icon3.png.
    const std::wstring name = L"Data\\Icons\\icon" + std::to_wstring(iconRes) + L".png";
    const std::filesystem::path file = ResolvePath(name);
    int w = 0, h = 0, channels = 0;
    // An empty resolved path skips stb entirely and is reported like a picture that failed to
    // load.
    unsigned char* rgba = file.empty() ? nullptr : stbi_load(file.c_str(), &w, &h, &channels, 4);
    if (!rgba) {
        LogWarning(L"Window icon " + name + L" can't be loaded.");
        return;
    }
    backend.SetIcon(rgba, w, h);
    // The pixels are freed as soon as SetIcon returns.
    stbi_image_free(rgba);
}

} // namespace

// The owner starts as the shared unowned handler, so m_owner is never null.
CWindowSystem::CWindowSystem(std::unique_ptr<IWindowBackend> backend)
    : m_backend(std::move(backend)), m_owner(&UnownedWindowEvents()) {}

CWindowSystem::~CWindowSystem() {
    // No events now: the owner may already be gone.
    if (m_backend && m_backend->IsCreated()) m_backend->Destroy();
    // Kept past the window's destruction: the release after it still saves.
    if (m_created) RemoveStopSignals();
}

void CWindowSystem::SetInputScript(std::unique_ptr<CInputScript> script) {
    // A null script removes the player.
    m_script = script ? std::make_unique<CInputScriptPlayer>(std::move(script)) : nullptr;
}

int CWindowSystem::FinishInputScript() {
    // A script that failed to load reports the player's failure code even though no player exists.
    if (m_scriptUnread) return CInputScriptPlayer::kFailedExitCode;
    // The frame limit goes to the player only when it ended the run, otherwise -1; with no script
    // the result is 0.
    return m_script ? m_script->Finish(m_frameLimitReached ? m_maxFrames : -1) : 0;
}

void CWindowSystem::UpdateSizeDesktop() {
    int w = 0, h = 0;
    // A failed read or a zero size keeps the previous desktop size.
    if (m_backend->GetDesktopSize(w, h) && w > 0 && h > 0) {
        m_desktopW = w;
        m_desktopH = h;
    }
}

bool CWindowSystem::IsModeFullScreen(int width, int height) const {
    // An unknown desktop never counts as full screen. On a 1920 x 1080 desktop, 1920 x 900 does,
    // because the width reaches the desktop's.
    if (m_desktopW <= 0 || m_desktopH <= 0) return false;
    return width >= m_desktopW || height >= m_desktopH;
}

bool CWindowSystem::LoadScriptFromEnvironment() {
    const char* path = std::getenv("QEL_INPUT_SCRIPT");
    // Unset or empty means no script, which counts as success.
    if (!path || !*path) return true;
    auto script = std::make_unique<CInputScript>();
    std::string error;
    // m_scriptUnread stays set, so FinishInputScript later reports failure.
    m_scriptUnread = !script->LoadFile(path, &error);
    if (m_scriptUnread) {
        LogError(L"Input script: " + Utf8ToWide(error));
        return false;
    }
    SetInputScript(std::move(script));
    return true;
}

// Returns 0 or -1 and refuses while a window is live. fullScreen is in/out and may be forced to 1.
// Window state is reset only after the backend creates the window.
int CWindowSystem::Init(const std::wstring& title, const std::wstring& /*title2*/, int iconRes, int width,
                        int height, int& fullScreen, IWindowEvents* owner, HWND /*parent*/) {
    if (m_created && !m_deleted) return -1;
    if (width <= 0 || height <= 0) return -1;
    // The desktop size is read once, on the first Init that lacks it.
    if (m_desktopW <= 0) UpdateSizeDesktop();
    if (IsModeFullScreen(width, height)) fullScreen = 1;
    m_maxFrames = MaxFramesFromEnvironment();
    if (!LoadScriptFromEnvironment()) return -1;
    // Before the backend: SDL leaves handlers that are already set alone.
    InstallStopSignals();
    if (!m_backend->Create(WideToUtf8(title), width, height, fullScreen != 0)) {
        // Undoes the signal handlers when the window cannot be made.
        RemoveStopSignals();
        return -1;
    }
    SetIconResource(*m_backend, iconRes);
    m_owner = owner ? owner : &UnownedWindowEvents();
    m_created = true;
    m_deleted = false;
    m_destroyRequested = false;
    m_frameLimitReached = false;
    m_pumps = 0;
    // Baseline for FramesSoFar, so frames are counted from this window's creation.
    m_framesAtInit = m_render ? m_render->GetFrameCount() : 0;
    m_active = true;
    m_minimized = false;
    return 0;
}

int CWindowSystem::ReInit(int width, int height, int& fullScreen, HWND /*parent*/) {
    // Needs a live window and positive sizes.
    if (!m_created || m_deleted || width <= 0 || height <= 0) return -1;
    if (IsModeFullScreen(width, height)) fullScreen = 1;
    return m_backend->Resize(width, height, fullScreen != 0) ? 0 : -1;
}

HWND CWindowSystem::GetHWnd() const {
    return m_backend->GetHandle();
}

// The script finish and OnDestroyed happen once; a later call only destroys the backend window if
// it still exists.
void CWindowSystem::DestroyWnd() {
    if (!m_created) return;
    if (!m_deleted) {
        // Runs before the window counts as deleted; its exit code is not used here.
        FinishInputScript();
        // Deleted from here on: the owner's release checks IsDelete().
        m_deleted = true;
        m_owner->OnDestroyed();
    }
    if (m_backend->IsCreated()) m_backend->Destroy();
}

void CWindowSystem::Minimize() {
    if (m_created && !m_deleted) m_backend->Minimize();
}

void CWindowSystem::RaiseAndRestore() {
    if (m_created && !m_deleted) m_backend->RaiseAndRestore();
}

// Drawable pixels, not event coordinates; 0 without a window.
int CWindowSystem::GetWidth() const {
    int w = 0, h = 0;
    if (m_backend->IsCreated()) m_backend->GetDrawableSize(w, h);
    return w;
}

int CWindowSystem::GetHeight() const {
    int w = 0, h = 0;
    if (m_backend->IsCreated()) m_backend->GetDrawableSize(w, h);
    return h;
}

bool CWindowSystem::IsFullScreen() const {
    return m_backend->IsCreated() && m_backend->IsFullScreen();
}

long CWindowSystem::FramesSoFar() const {
    // A pump that draws nothing (a skipped loading step, a paused game) is no frame.
    return m_render ? m_render->GetFrameCount() - m_framesAtInit : m_pumps - 1;
}

int CWindowSystem::PeekMessageWindow() {
    // Returns 3 once the window is deleted, and 0 otherwise, including before Init.
    if (m_deleted) return 3;
    if (!m_created) return 0;
    ++m_pumps;
    NoteStopProgress();
    // Checked before events are polled: with QEL_MAX_FRAMES=100, the pump after 100 frames
    // destroys the window.
    if (m_destroyRequested || (m_maxFrames >= 0 && FramesSoFar() >= m_maxFrames)) {
        // Tells the frame limit apart from an outside request, so FinishInputScript passes
        // m_maxFrames only for the limit.
        m_frameLimitReached = !m_destroyRequested;
        DestroyWnd();
        return 3;
    }
    // The window may be destroyed while an event is handled: stop there.
    bool closeSent = false;
    SWindowEvent event;
    while (!m_deleted && m_backend->PollEvent(event)) Dispatch(event, closeSent);
    // The script plays after the real events and shares closeSent, so a scripted close and a real
    // one in the same pump make one request.
    if (m_script && !m_deleted) PlayScript(closeSent);
    return m_deleted ? 3 : 0;
}

// The local host class lets the script player reach this window; m_pumps is passed to Play.
void CWindowSystem::PlayScript(bool& closeSent) {
    class CHost : public IInputScriptHost {
    public:
        CHost(CWindowSystem& window, bool& closeSent) : m_window(window), m_closeSent(closeSent) {}
        void DeliverEvent(const SWindowEvent& event) override {
            // The window may be destroyed while an event is handled: nothing reaches it then.
            if (!m_window.m_deleted) m_window.Dispatch(event, m_closeSent);
        }
        const SDrawnControl* FindDrawnControl(const std::wstring& name) override {
            // Without a render system no drawn control can be found.
            return m_window.m_render ? m_window.m_render->GetDrawnControls().FindTopMost(name) : nullptr;
        }
        bool RequestScreenshot(const std::wstring& path) override {
            // Returns false when there is no render system to take the screenshot.
            if (!m_window.m_render) return false;
            m_window.m_render->RequestScreenshot(path);
            return true;
        }
        void MarkFrameTimes(const std::wstring& label) override {
            if (m_window.m_render) m_window.m_render->GetFrameTimes().Mark(WideToUtf8(label));
        }
    private:
        CWindowSystem& m_window;
        bool& m_closeSent;
    };
    CHost host(*this, closeSent);
    m_script->Play(m_pumps, host);
}

// Translates a platform event into calls on the owner; events not handled here go to
// DispatchInput.
void CWindowSystem::Dispatch(const SWindowEvent& event, bool& closeSent) {
    using Type = SWindowEvent::Type;
    switch (event.type) {
    case Type::FocusGained:
    case Type::FocusLost:
        m_active = event.type == Type::FocusGained;
        m_owner->OnActivate(m_active);
        break;
    case Type::Minimized:
        m_minimized = true;
        m_owner->OnMinimized();
        break;
    case Type::Restored:
        m_minimized = false;
        // The size passed on is in drawable pixels.
        m_owner->OnRestored(GetWidth(), GetHeight());
        break;
    case Type::Close:
        // One close click may arrive as a window close and a quit: one request.
        if (!closeSent) {
            closeSent = true;
            // If the owner agrees, the window is destroyed at once and OnDestroyed runs within
            // this call.
            if (m_owner->OnCloseRequested()) DestroyWnd();
        }
        break;
    case Type::Exposed:
        // Forwarded only while the window is inactive or minimized.
        if (!m_active || m_minimized) m_owner->OnPaintWhileInactive();
        break;
    case Type::DisplayChanged:
        m_owner->OnSettingsChanged();
        break;
    case Type::Signal:
        ::raise(event.code);
        break;
    case Type::Destroy:
        RequestDestroyFromOutside();
        break;
    default:
        DispatchInput(event);
        break;
    }
}

void CWindowSystem::DispatchInput(const SWindowEvent& event) {
    using Type = SWindowEvent::Type;
    // Without an input system every input event is dropped.
    if (!m_input) return;
    switch (event.type) {
    case Type::MouseEnter:
    case Type::MouseLeave:
        m_input->OnMouseLeave(event.type == Type::MouseEnter);
        break;
    case Type::Key:
        m_input->OnKey(event.code, event.down, event.repeat);
        break;
    case Type::MouseMove: {
        // Event coordinates to drawable pixels (they differ on high-DPI
        // displays), then through the letterbox to the interface.
        int winW = 0, winH = 0, pixW = 0, pixH = 0;
        m_backend->GetWindowSize(winW, winH);
        m_backend->GetDrawableSize(pixW, pixH);
        // Event coordinates are scaled to drawable pixels in 64-bit; a zero window size leaves
        // them unscaled.
        int px = winW > 0 ? int(static_cast<long long>(event.x) * pixW / winW) : event.x;
        int py = winH > 0 ? int(static_cast<long long>(event.y) * pixH / winH) : event.y;
        int ix = 0, iy = 0;
        SViewportRect viewport = LetterboxViewport(pixW, pixH);
        if (m_isWide && m_isWide()) PixelToInterfaceWide(viewport, pixW, px, py, ix, iy);
        else PixelToInterface(viewport, px, py, ix, iy);
        m_input->OnMouseMove(ix, iy);
        break;
    }
    case Type::MouseMoveInterface:
        // Scripted positions are clamped to 0..1023 and 0..767.
        m_input->OnMouseMove(event.x < 0 ? 0 : event.x > 1023 ? 1023 : event.x,
                             event.y < 0 ? 0 : event.y > 767 ? 767 : event.y);
        break;
    case Type::MouseButton:
        m_input->OnMouseButton(event.code, event.down);
        break;
    case Type::MouseWheel:
        // One notch becomes 120 units.
        m_input->OnMouseWheel(event.code * 120);
        break;
    case Type::Text:
        m_input->OnText(Utf8ToWide(event.text));
        break;
    default:
        break;
    }
}

} // namespace qelcore
