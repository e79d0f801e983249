// SPDX-License-Identifier: GPL-3.0-or-later
#include "Viewer/EffectStage.h"

#include "Effect/ParticleEffect.h"
#include "Emitters/BasicEmitter.h"
#include "qelcore/Log.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/Types.h"
#include "qelcore/WindowSystem.h"
#include "qelgame/GameCore.h"
#include "qelgame/InterfaceView.h"

namespace Embervane {

namespace {
// Where the game draws its interface objects.
const qelmath::Vec3 kInterfacePlane(0.0f, 200.0f, 0.0f);
} // namespace

// The stage does not own the core; the core must stay valid for as long as the stage is used.
CEffectStage::CEffectStage(qelgame::CGameCore* core) : m_core(core) {}

CEffectStage::~CEffectStage() = default;

// Opens the window, then the render device on that window's handle, then the settings; each step
// needs the one before it. A failed device Init returns false without a log entry.
bool CEffectStage::Open(int width, int height)
{
    int fullScreen = 0;
    if (m_core->GetWindow()->Init(L"Embervane", L"", 0, width, height, fullScreen, nullptr, nullptr) < 0) {
        qelcore::LogError(L"Effect stage: the window can't be opened.");
        return false;
    }
    qelcore::SDevInitParams params;
    params.FullScreen = 0;
    params.Width = width;
    params.Height = height;
    qelcore::CRenderSystem* render = m_core->GetRender();
    if (render->Init(m_core->GetWindow()->GetHWnd(), params) < 0) return false;
    // A result of 0 or more from the settings load counts as success.
    return render->GetRenderSetingsManager()->LoadSetingsFromXml(L"Data\\Settings\\BaseSetings.xml", 1) >= 0;
}

bool CEffectStage::Load(const std::wstring& folder)
{
    // The clone goes first, so a failed load leaves nothing playing: Frame then draws nothing and
    // Playing returns null.
    m_playing.reset();
    m_prototype = std::make_unique<CParticleEffect>(m_core);
    if (!m_prototype->LoadEffect(folder, 0, 11)) {
        qelcore::LogError(L"Effect stage: " + folder + L" can't be loaded.");
        m_prototype.reset();
        return false;
    }
    // The prototype is kept only as the source of the clone. Only the clone is updated and drawn.
    m_prototype->Stop(2);
    // The unique_ptr takes ownership of the raw pointer that Clone returns.
    m_playing.reset(m_prototype->Clone());
    m_playing->SetPosition3D(kInterfacePlane);
    Restart();
    return true;
}

// Clearing before Start means a restart begins without particles left from the previous run.
// m_playing must be non-null, and both callers guarantee it.
void CEffectStage::Restart()
{
    m_playing->Clear();
    m_playing->Start(1);
}

// The clear and Begin/End still run with nothing loaded, so an empty stage still clears each
// frame. A finished clone is restarted before its update, so it starts again in the same frame.
// The interface view scope lasts to the end of the block, covering Render.
bool CEffectStage::Frame(float dt)
{
    qelcore::CWindowSystem* window = m_core->GetWindow();
    if (window->PeekMessageWindow() == 3) return false;
    qelcore::CRenderSystem* render = m_core->GetRender();
    render->Clear();
    render->Begin();
    if (m_playing) {
        if (m_playing->IsEffectWorkEnd() && m_loop) Restart();
        m_playing->Update(dt, nullptr);
        qelgame::CInterfaceViewScope view(render, true);
        render->SetZEnable(false);
        m_playing->Render();
    }
    render->End();
    return true;
}

int CEffectStage::LiveParticles() const
{
    int n = 0;
    // Sums GetLiveCount over the clone's emitters; gives 0 when nothing is playing.
    if (!m_playing) return 0;
    for (int i = 0; i < m_playing->Count(); ++i) n += (*m_playing)[i]->GetLiveCount();
    return n;
}

} // namespace Embervane
