// SPDX-License-Identifier: GPL-3.0-or-later
// CRenderSystem: device, display modes, frame and layout of the interface viewport.
#include "qelcore/RenderSystem.h"

#include <cstdlib>
#include <cwchar>
#include "qelcore/D3DStateTable.h"
#include "qelcore/DisplayModes.h"
#include "qelcore/FontResource.h"
#include "qelcore/Log.h"
#include "qelcore/Path.h"
#include "qelcore/StringUtil.h"
#include "qelcore/TextureLoader.h"

namespace qelcore {

namespace {
// The reference aspect that wide mode and the letterbox are measured against.
constexpr float kAspect43 = 4.0f / 3.0f;

// QEL_SCREENSHOT=<frame>:<file.png>
void ReadScreenshotRequest(long& frame, std::wstring& path) {
    // -1 means no request; End compares this with a frame count that starts at 1, so -1 never
    // matches.
    frame = -1;
    path.clear();
    const char* env = std::getenv("QEL_SCREENSHOT");
    if (!env) return;
    std::string text(env);
    size_t colon = text.find(':');
    // Rejects a missing colon, an empty frame or an empty file: "12:" and ":a.png" both leave no
    // request.
    if (colon == std::string::npos || colon == 0 || colon + 1 >= text.size()) return;
    char* end = nullptr;
    long n = std::strtol(text.c_str(), &end, 10);
    // The number must end exactly at the colon and be positive: "30:shot.png" gives frame 30,
    // while "0:a.png" and "3x:a.png" give nothing.
    if (end != text.c_str() + colon || n <= 0) return;
    frame = n;
    path = Utf8ToWide(text.substr(colon + 1));
}
} // namespace

CRenderSystem::CRenderSystem(std::unique_ptr<IRenderDevice> device)
    : m_device(std::move(device)), m_link(std::make_shared<SDeviceLink>()) {
    m_link->device = m_device.get();
    m_link->system = this;
    // Creates the map entries for the four transform kinds.
    m_transforms[TS_WORLD] = {};
    m_transforms[TS_VIEW] = {};
    m_transforms[TS_PROJECTION] = {};
    m_transforms[TS_TEXTURE0] = {};
    ResetStates();
}

CRenderSystem::~CRenderSystem() { Release(); }

void CRenderSystem::SetFileSystem(qelfile::CFileSystem* fs) {
    m_fs = fs;
    m_setings.SetFileSystem(fs);
}

int CRenderSystem::FindMode(SFindModeParams& params, std::vector<SDisplayModeI>& out) {
    out.clear();
    if (!m_device) return -1;
    std::vector<SDisplayModeI> modes;
    m_device->GetDisplayModes(modes);
    // Only the modes that pass the filter are returned; -1 when none passes.
    out = FilterModes(modes, params);
    return out.empty() ? -1 : 0;
}

int CRenderSystem::Init(HWND window, SDevInitParams& params) {
    // On failure m_initialized stays false, so most of the calls that need the device then return
    // -1.
    if (!m_device || !m_device->Init(window)) {
        LogError(L"Render device can't be created.");
        return -1;
    }
    m_initialized = true;
    m_link->device = m_device.get();
    m_wideRequested = params.Wide != 0;
    ReadScreenshotRequest(m_screenshotFrame, m_screenshotPath);
    // The frame-time file is opened only once; a later Init keeps the open log.
    if (const char* times = std::getenv("QEL_FRAME_TIMES"); times && *times && !m_frameTimes.IsOpen())
        m_frameTimes.Open(times);
    // Layout needs the device's drawable size, so it runs after device init.
    Layout();
    return 0;
}

int CRenderSystem::ReleaseAndSave() {
    // Thanks to the short-circuit the device is not used before Init.
    if (!m_initialized || !m_device->ReleaseAndSave()) {
        LogError(L"Render device can't save its resources.");
        return -1;
    }
    return 0;
}

int CRenderSystem::ReInit(HWND window, SDevInitParams& params) {
    if (!m_initialized || !m_device->ReInit(window)) {
        LogError(L"Render device can't be re-created.");
        return -1;
    }
    m_wideRequested = params.Wide != 0;
    Layout();
    return 0;
}

int CRenderSystem::ReWide(SDevInitParams& params) {
    if (!m_initialized) return -1;
    m_wideRequested = params.Wide != 0;
    Layout();
    return 0;
}

bool CRenderSystem::GetTempWideRegim() const {
    // The 0.01 margin keeps 4:3 sizes narrow: 1280x960 (1.333) is not wide, while 1366x768 (1.78)
    // is.
    return m_drawH > 0 && static_cast<float>(m_drawW) / static_cast<float>(m_drawH) > kAspect43 + 0.01f;
}

float CRenderSystem::GetWideKoef() const {
    if (!m_wide || m_drawH <= 0) return 1.0f;
    // For example, 1920x1080 gives 1.778 / 1.333, which is about 1.333.
    return (static_cast<float>(m_drawW) / static_cast<float>(m_drawH)) / kAspect43;
}

// The interface viewport: the whole drawable in wide mode, else the largest
// centred 4:3 rectangle (bars on the long sides).
void CRenderSystem::Layout() {
    m_device->GetDrawableSize(m_drawW, m_drawH);
    // A zero size (such as a minimized window) becomes 1x1, so the viewport keeps at least one
    // pixel.
    if (m_drawW <= 0 || m_drawH <= 0) { m_drawW = 1; m_drawH = 1; }
    m_wide = m_wideRequested && GetTempWideRegim();
    if (m_wide) {
        m_viewX = m_viewY = 0;
        m_viewW = m_drawW;
        m_viewH = m_drawH;
    } else if (m_drawW * 3 > m_drawH * 4) {
        m_viewH = m_drawH;
        // Rounds 4h/3 to the nearest pixel: h=1080 gives width 1440 and viewX 240.
        m_viewW = (m_drawH * 4 + 1) / 3;
        m_viewX = (m_drawW - m_viewW) / 2;
        m_viewY = 0;
    } else {
        m_viewW = m_drawW;
        // Rounds 3w/4 to the nearest pixel: 1280x1024 gives height 960 and viewY 32.
        m_viewH = (m_drawW * 3 + 2) / 4;
        m_viewX = 0;
        m_viewY = (m_drawH - m_viewH) / 2;
    }
    m_device->SetViewport(m_viewX, m_viewY, m_viewW, m_viewH);
}

int CRenderSystem::TestCooperativeLevel() { return m_initialized ? 0 : -1; }

int CRenderSystem::Clear() {
    if (!m_initialized) return -1;
    // A window resized from outside (the desktop, the user) keeps its picture letterboxed.
    int w = 0, h = 0;
    m_device->GetDrawableSize(w, h);
    // The layout is redone only when the size is positive and has changed, so a window shrunk to
    // zero keeps the old viewport.
    if (w > 0 && h > 0 && (w != m_drawW || h != m_drawH)) Layout();
    m_device->Clear(0xFF000000u);
    return 0;
}

int CRenderSystem::Begin() {
    if (!m_initialized) return -1;
    m_drawn.BeginFrame();
    m_inFrame = true;
    return 0;
}

int CRenderSystem::End() {
    if (!m_initialized) return -1;
    m_inFrame = false;
    // The count goes up before the screenshot check, so QEL_SCREENSHOT=1:… is saved at the first
    // End, before Present.
    ++m_frames;
    if (m_frames == m_screenshotFrame) SaveScreenshotLogged(m_screenshotPath);
    if (!m_shotRequests.empty()) {
        for (const std::wstring& path : m_shotRequests) SaveScreenshotLogged(path);
        m_shotRequests.clear();
    }
    const bool presented = m_device->Present();
    // The frame time is recorded whether or not Present succeeded.
    if (m_frameTimes.IsOpen()) m_frameTimes.Present(CFrameTimeLog::Clock::now(), CFrameTimeLog::ProcessCpuTime());
    return presented ? 0 : -1;
}

void CRenderSystem::SaveScreenshotLogged(const std::wstring& pngPath) {
    if (SaveScreenshot(pngPath)) {
        LogInfo(L"Screenshot " + pngPath + L" saved.");
        return;
    }
    LogError(L"Screenshot " + pngPath + L" can't be saved.");
    // FinishScreenshots adds these failed saves to the number it returns.
    ++m_failedShots;
}

int CRenderSystem::FinishScreenshots() {
    // Missed = failed saves, plus an unreached QEL_SCREENSHOT frame, plus requests still waiting,
    // plus a failed frame-time write.
    int missed = m_failedShots;
    const std::wstring presented = L" (" + std::to_wstring(m_frames) + L" frames presented)";
    if (m_screenshotFrame > m_frames) {
        LogWarning(L"Screenshot " + m_screenshotPath + L" of frame " + std::to_wstring(m_screenshotFrame) +
                       L" was never taken" + presented);
        ++missed;
    }
    for (const std::wstring& path : m_shotRequests)
        LogWarning(L"Screenshot " + path + L" was never taken" + presented);
    missed += static_cast<int>(m_shotRequests.size());
    m_shotRequests.clear();
    // Resetting the state means a second call does not count the same screenshots again.
    m_screenshotFrame = -1;
    m_failedShots = 0;
    if (m_frameTimes.IsOpen() && !m_frameTimes.Write()) ++missed;
    return missed;
}

bool CRenderSystem::SaveScreenshot(const std::wstring& pngPath) {
    if (!m_initialized || pngPath.empty()) return false;
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    // The size check makes sure the buffer holds w*h RGBA bytes before WritePng reads it.
    if (!m_device->ReadPixels(rgba, w, h) || rgba.size() < static_cast<size_t>(w) * h * 4) return false;
    return WritePng(NormalizePath(pngPath), w, h, rgba.data());
}

void CRenderSystem::Release() {
    if (!m_link) return;
    // The texture summary is logged only when some load was deferred.
    if (m_texturesDeferred > 0)
        LogInfo(FormatWide(L"Textures: %d noted by a load, %d of them decoded later, %d of those while a frame was drawn.",
                           m_texturesDeferred, m_texturesDecodedLate, m_texturesDecodedInFrame));
    m_texturesDeferred = m_texturesDecodedLate = m_texturesDecodedInFrame = 0;
    m_fonts.clear();
    m_textureCache.clear();
    for (auto& s : m_streams) s = {};
    // The device is released only after a successful Init, so calling Release twice (explicitly,
    // then in the destructor) does no harm.
    if (m_device && m_initialized) m_device->Release();
    m_initialized = false;
    // Textures, buffers and fonts still held by the game must not reach the device now.
    m_link->device = nullptr;
    m_link->system = nullptr;
    // A new link serves resources made after a later Init, which do not share the link cut above.
    m_link = std::make_shared<SDeviceLink>();
    m_link->device = m_device.get();
    m_link->system = this;
}

void CRenderSystem::UpdateSizeDesktop() {
    if (m_device) m_device->UpdateSizeDesktop();
}

void CRenderSystem::Set2DOrthoInfo(int w, int h) {
    // Sizes that are not positive are ignored and the previous reference size stays (1024x768 at
    // first).
    if (w > 0 && h > 0) { m_orthoW = w; m_orthoH = h; }
}

void CRenderSystem::AddLogInfoForBuffers() {
    LogInfo(L"Render: " + std::to_wstring(m_textureLoads) + L" textures loaded, " + std::to_wstring(m_frames) +
                L" frames presented.");
}

void CRenderSystem::AddInfoBuffer(int, uint32_t fvf, int, int) {
    std::vector<SVertexElement> layout;
    int stride = 0;
    // Only checks that the format can be decoded, logging an unknown code once; no buffer is made.
    if (!LayoutFromFvf(fvf, layout, stride)) LogUnknownCodeOnce(L"Vertex format", static_cast<long>(fvf));
}

} // namespace qelcore
