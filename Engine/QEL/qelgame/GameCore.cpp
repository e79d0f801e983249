// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelgame/GameCore.h"
#include "qelgame/AnimModelManager.h"

#include <strings.h>

#include <cstdlib>

#include "qelcore/Backends.h"
#include "qelcore/InputSystem.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/WindowBackend.h"
#include "qelcore/WindowSystem.h"
#include "qelfile/FileSystem.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/ScriptFunctions.h"
#include "qelgame/SoundBackend.h"
#include "qelgame/TextManager.h"
#include "qelvideo/VideoPlayer.h"

namespace qelgame {

namespace {
// Scale factors read by GetKW and GetKH. They stay 1 until CalculateInterfaceKoef runs with a
// render system that reports a positive screen size.
float g_kw = 1.0f;
float g_kh = 1.0f;
} // namespace

// strcasecmp ignores case, so "Headless" or "HEADLESS" also selects the headless backend. An unset
// variable or any other value gives Real.
EBackend BackendFromEnvironment() {
    const char* v = std::getenv("QEL_BACKEND");
    return v && strcasecmp(v, "headless") == 0 ? EBackend::Headless : EBackend::Real;
}

CGameCore::CGameCore() : CGameCore(BackendFromEnvironment()) {}

// One flag picks every backend at once: SDL window, GL device and mixer sound, or headless window,
// null device and silent sound. The window gets input and render pointers, and the wide query
// lambda keeps a raw render pointer. These stay valid because the destructor frees the window
// before the input and after the render device.
CGameCore::CGameCore(EBackend backend) : m_backend(backend) {
    const bool real = backend == EBackend::Real;
    m_files = std::make_unique<qelfile::CFileSystem>();
    m_text = std::make_unique<CTextManager>();
    m_input = std::make_unique<qelcore::CInputSystem>();
    m_window = std::make_unique<qelcore::CWindowSystem>(real ? qelcore::CreateSDLWindowBackend()
                                                             : qelcore::CreateHeadlessWindowBackend());
    m_window->SetInput(m_input.get());
    m_render = std::make_unique<qelcore::CRenderSystem>(real ? qelcore::CreateGLRenderDevice()
                                                             : qelcore::CreateNullRenderDevice());
    m_render->SetFileSystem(m_files.get());
    // The mouse maps onto the whole window in wide mode, onto the 4:3 picture otherwise.
    m_window->SetWideQuery([r = m_render.get()] { return r->IsWideMode(); });
    m_window->SetRender(m_render.get());
    m_sound = std::make_unique<CGameSoundSystem>(real ? CreateMixerSoundBackend() : CreateSilentSoundBackend());
    m_sound->SetFileSystem(m_files.get());
    m_video = std::make_unique<qelvideo::CVideoPlayer>();
    m_core = std::make_unique<qelcore::CCore>(m_sound.get());
    m_script = std::make_unique<CScriptFunctions>();
    // The core owns this manager. m_animModels starts out pointing at it, and SetAnimModelManager
    // can point it elsewhere without freeing the owned one.
    m_ownAnimModels = std::make_unique<CAnimModelManager>(this);
    m_animModels = m_ownAnimModels.get();
}

// Members go in reverse order: the render device before the window it draws
// on, the window before the input it feeds.
CGameCore::~CGameCore() = default;

// Example at 1920 x 1080: 1920*768 > 1080*1024, so the width is cut to 1080*1024/768 = 1440, and
// kw = kh = 1.40625. At 1280 x 1024 the height is cut to 960 instead, giving 1.25 for both
// factors.
void CalculateInterfaceKoef(CGameCore* core) {
    qelcore::CRenderSystem* render = core ? core->GetRender() : nullptr;
    int w = render ? render->GetScreenWidth() : 0;
    int h = render ? render->GetScreenHeight() : 0;
    // A null core, a missing render system or a zero size falls back to a 1:1 scale.
    if (w <= 0 || h <= 0) {
        g_kw = g_kh = 1.0f;
        return;
    }
    // The interface keeps its 4:3 shape: the largest such viewport in the screen.
    const float refW = core->GetInterfaceW(), refH = core->GetInterfaceH();
    float vpW = static_cast<float>(w), vpH = static_cast<float>(h);
    if (vpW * refH > vpH * refW) vpW = vpH * refW / refH;
    else vpH = vpW * refH / refW;
    g_kw = vpW / refW;
    g_kh = vpH / refH;
}

float GetKW() { return g_kw; }
float GetKH() { return g_kh; }

} // namespace qelgame
