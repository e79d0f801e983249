// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelcore/WindowSystem.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "qelcore/InputScript.h"
#include "qelcore/InputScriptPlayer.h"
#include "qelcore/Log.h"
#include "qelcore/Path.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/StbImage.h"
#include "qelcore/StopSignal.h"
#include "qelcore/StringUtil.h"
#include "qelcore/WindowBackend.h"

namespace qelcore {
namespace {

std::vector<CWindowSystem*>& Registry() {
    static std::vector<CWindowSystem*> windows;
    return windows;
}

void Unregister(CWindowSystem* window) {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), window), r.end());
}

// QEL_MAX_FRAMES as a count; -1 when unset or not a number.
long MaxFramesFromEnvironment() {
    const char* text = std::getenv("QEL_MAX_FRAMES");
    if (!text || !*text) return -1;
    char* end = nullptr;
    long n = std::strtol(text, &end, 10);
    if (*end != '\0' || n < 0) {
        LogWarning(L"QEL_MAX_FRAMES is not a frame count: " + Utf8ToWide(text));
        return -1;
    }
    return n;
}

// The program's icon resource N is the picture Data\\Icons\\icon<N>.png.
void SetIconResource(IWindowBackend& backend, int iconRes) {
    const std::wstring name = L"Data\\Icons\\icon" + std::to_wstring(iconRes) + L".png";
    const std::filesystem::path file = ResolvePath(name);
    int w = 0, h = 0, channels = 0;
    unsigned char* rgba = file.empty() ? nullptr : stbi_load(file.c_str(), &w, &h, &channels, 4);
    if (!rgba) {
        LogWarning(L"Window icon " + name + L" can't be loaded.");
        return;
    }
    backend.SetIcon(rgba, w, h);
    stbi_image_free(rgba);
}

} // namespace

CWindowSystem::CWindowSystem(std::unique_ptr<IWindowBackend> backend) : m_backend(std::move(backend)) {}

CWindowSystem::~CWindowSystem() {
    Unregister(this);
    // No messages now: the procedure's owner may already be gone.
    if (m_backend && m_backend->IsCreated()) m_backend->Destroy();
}

CWindowSystem* CWindowSystem::FromHandle(HWND window) {
    if (!window) return nullptr;
    for (CWindowSystem* w : Registry())
        if (w->GetHWnd() == window) return w;
    return nullptr;
}

void CWindowSystem::SetInputScript(std::unique_ptr<CInputScript> script) {
    m_script = script ? std::make_unique<CInputScriptPlayer>(std::move(script)) : nullptr;
}

int CWindowSystem::FinishInputScript() {
    if (m_scriptUnread) return CInputScriptPlayer::kFailedExitCode;
    return m_script ? m_script->Finish(m_frameLimitReached ? m_maxFrames : -1) : 0;
}

void CWindowSystem::UpdateSizeDesktop() {
    int w = 0, h = 0;
    if (m_backend->GetDesktopSize(w, h) && w > 0 && h > 0) {
        m_desktopW = w;
        m_desktopH = h;
    }
}

bool CWindowSystem::IsModeFullScreen(int width, int height) const {
    if (m_desktopW <= 0 || m_desktopH <= 0) return false;
    return width >= m_desktopW || height >= m_desktopH;
}

bool CWindowSystem::LoadScriptFromEnvironment() {
    const char* path = std::getenv("QEL_INPUT_SCRIPT");
    if (!path || !*path) return true;
    auto script = std::make_unique<CInputScript>();
    std::string error;
    m_scriptUnread = !script->LoadFile(path, &error);
    if (m_scriptUnread) {
        LogError(L"Input script: " + Utf8ToWide(error));
        return false;
    }
    SetInputScript(std::move(script));
    return true;
}

int CWindowSystem::Init(const std::wstring& title, const std::wstring& /*title2*/, int iconRes, int width,
                        int height, int& fullScreen, WNDPROC proc, HWND /*parent*/) {
    if (m_created && !m_deleted) return -1;
    if (width <= 0 || height <= 0) return -1;
    if (m_desktopW <= 0) UpdateSizeDesktop();
    if (IsModeFullScreen(width, height)) fullScreen = 1;
    m_maxFrames = MaxFramesFromEnvironment();
    if (!LoadScriptFromEnvironment()) return -1;
    // Before the backend: SDL leaves handlers that are already set alone.
    InstallStopSignals();
    if (!m_backend->Create(WideToUtf8(title), width, height, fullScreen != 0)) {
        RemoveStopSignals();
        return -1;
    }
    SetIconResource(*m_backend, iconRes);
    m_proc = proc;
    m_created = true;
    m_deleted = false;
    m_destroyRequested = false;
    m_frameLimitReached = false;
    m_pumps = 0;
    m_framesAtInit = m_render ? m_render->GetFrameCount() : 0;
    m_active = true;
    m_minimized = false;
    Registry().push_back(this);
    return 0;
}

int CWindowSystem::ReInit(int width, int height, int& fullScreen, HWND /*parent*/) {
    if (!m_created || m_deleted || width <= 0 || height <= 0) return -1;
    if (IsModeFullScreen(width, height)) fullScreen = 1;
    return m_backend->Resize(width, height, fullScreen != 0) ? 0 : -1;
}

HWND CWindowSystem::GetHWnd() const {
    return m_backend->GetHandle();
}

void CWindowSystem::DestroyWnd() {
    if (!m_created) return;
    if (!m_deleted) {
        FinishInputScript();
        // Deleted from here on: the WM_DESTROY handling checks IsDelete().
        m_deleted = true;
        Send(WM_DESTROY, 0, 0);
    }
    if (m_backend->IsCreated()) m_backend->Destroy();
    RemoveStopSignals();
    Unregister(this);
}

void CWindowSystem::Minimize() {
    if (m_created && !m_deleted) m_backend->Minimize();
}

void CWindowSystem::RaiseAndRestore() {
    if (m_created && !m_deleted) m_backend->RaiseAndRestore();
}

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

LRESULT CWindowSystem::Send(uint32_t message, WPARAM wParam, LPARAM lParam) {
    return m_proc ? m_proc(GetHWnd(), message, wParam, lParam) : 0;
}

long CWindowSystem::FramesSoFar() const {
    // A pump that draws nothing (a skipped loading step, a paused game) is no frame.
    return m_render ? m_render->GetFrameCount() - m_framesAtInit : m_pumps - 1;
}

int CWindowSystem::PeekMessageWindow() {
    if (m_deleted) return 3;
    if (!m_created) return 0;
    ++m_pumps;
    if (m_destroyRequested || (m_maxFrames >= 0 && FramesSoFar() >= m_maxFrames)) {
        m_frameLimitReached = !m_destroyRequested;
        DestroyWnd();
        return 3;
    }
    // The window may be destroyed while a message is handled: stop there.
    bool closeSent = false;
    SWindowEvent event;
    while (!m_deleted && m_backend->PollEvent(event)) Dispatch(event, closeSent);
    if (m_script && !m_deleted) PlayScript(closeSent);
    return m_deleted ? 3 : 0;
}

void CWindowSystem::PlayScript(bool& closeSent) {
    class CHost : public IInputScriptHost {
    public:
        CHost(CWindowSystem& window, bool& closeSent) : m_window(window), m_closeSent(closeSent) {}
        void DeliverEvent(const SWindowEvent& event) override {
            // The window may be destroyed while a message is handled: nothing reaches it then.
            if (!m_window.m_deleted) m_window.Dispatch(event, m_closeSent);
        }
        const SDrawnControl* FindDrawnControl(const std::wstring& name) override {
            return m_window.m_render ? m_window.m_render->GetDrawnControls().FindTopMost(name) : nullptr;
        }
        bool RequestScreenshot(const std::wstring& path) override {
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

} // namespace qelcore
