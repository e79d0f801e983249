// SPDX-License-Identifier: GPL-3.0-or-later
#include "LoadProgress.h"

#include <algorithm>

#include "Game.h"
#include "GameApp.h"
#include "Logo.h"
#include "ProgressTracker.h"
#include "qelcore/Log.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/WindowSystem.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/MouseCursor.h"
#include "qelgame/StaticObject3D.h"

CLoadProgress* g_pLoadProgress = nullptr;
// Depth of message pumping inside UpdateLoadingScreen, which InStep reads.
int CLoadProgress::s_pumping = 0;

namespace {

// Models from Vm_mainmenu.QELM, loaded in this order. kBarIndex and kPlayIndex are positions in
// this list, so reordering it changes which model is the bar and which the play sign.
const wchar_t* const kSceneNames[CLoadProgress::kSceneObjects] = {
    L"back_loader", L"gorod", L"alpha_status_bar", L"status_bar", L"title_name", L"loading", L"play"};
// Upper limit in seconds on one step's time, so a long load step does not jump the logo fade. For
// example, a 0.5 s gap counts as 0.1.
constexpr float kMaxStep = 0.1f;

} // namespace

// The scale runs from 1 down to 0 over the part of the load after startPercent. With start 20 and
// percent 60, it is 1 - 40/80 = 0.5. A start of 99.99 or more gives 0 and also avoids dividing by
// zero.
float LoadBarScale(float percent, float startPercent) {
    if (startPercent >= 99.99f) return 0.0f;
    const float v = 1.0f - (percent - startPercent) / (100.0f - startPercent);
    return std::clamp(v, 0.0f, 1.0f);
}

CLoadProgress::CLoadProgress() = default;

CLoadProgress::~CLoadProgress() { Release(); }

void CLoadProgress::SetLogo(CLogo* logo) {
    delete m_logo;
    m_logo = logo;
}

qelgame::CStaticObject3D* CLoadProgress::GetBar() const {
    return static_cast<size_t>(kBarIndex) < m_scene.size() ? m_scene[kBarIndex].object : nullptr;
}

// Resets the tracker and counters, then loads the seven models. The first failure logs an error
// and returns false, leaving the models loaded so far, including the failed one, in m_scene.
bool CLoadProgress::Init(qelgame::CGameCore* core) {
    delete m_tracker;
    m_tracker = new CProgressTracker(g_UserFolder, g_WorkFolder);
    m_percent = 0.0f;
    m_startPercent = 0.0f;
    m_done = 0;
    m_core = core;
    m_render = core ? core->GetRender() : nullptr;
    m_input = core ? core->GetInput() : nullptr;
    m_timer.ZeroTimer();
    // Models from an earlier Init are deleted first, so Init may be called again.
    for (SSceneEntry& e : m_scene) delete e.object;
    m_scene.clear();
    for (const wchar_t* name : kSceneNames) {
        SSceneEntry entry;
        entry.object = new qelgame::CStaticObject3D(core);
        // Drawn from the next step on: decoded now, also inside a load that only notes pictures.
        entry.loaded = entry.object->LoadModel(L"Vm_mainmenu.QELM", name, 11, 0) > 0 && entry.object->Load(2) > 0;
        m_scene.push_back(entry);
        if (!entry.loaded) {
            qelcore::InitError(L"Load objects load progress. Object = %s", name);
            qelcore::ErrorAddFileAndLine();
            qelcore::AddDebugError();
            return false;
        }
    }
    m_timer.ZeroTimer();
    return true;
}

void CLoadProgress::UpdateCursor(float dt) {
    if (!g_pCursor) return;
    g_pCursor->SetWindowsCursor(1);
    // An 800-wide mode takes the small cursor; any other width takes the big one.
    g_pCursor->SetCursor(g_DevParams.Width == 800 ? L"cur_VelmoSmall" : L"cur_VelmoBig", 0);
    g_pCursor->SetVisible(1);
    g_pCursor->UpdatePosition();
    (void)dt;
}

bool CLoadProgress::UpdateLoadingScreen(bool drawOnly) {
    UpdateCursor(0.0f);
    qelcore::CWindowSystem* window = m_core ? m_core->GetWindow() : nullptr;
    if (!drawOnly && window) {
        // s_pumping stays raised across the pump, so InStep reports true to any code the window
        // messages reach.
        ++s_pumping;
        window->PeekMessageWindow();
        --s_pumping;
    }
    const float dt = std::min(m_timer.GetElapsedTime(), kMaxStep);
    m_sincePresent += dt;
    if (m_tracker) m_percent = m_tracker->NextPoint();
    // A negative percent from the tracker skips the rest of the step and reports still loading.
    if (m_percent < 0.0f) return true;
    if (m_percent > 100.0f) m_percent = 100.0f;

    if (m_logo) {
        // While the logo sequence runs, only the logo is drawn when due; the bar and scene wait.
        if (m_logo->Update(dt, !drawOnly)) {
            if (PresentDue(drawOnly)) m_logo->Render(drawOnly);
            return true;
        }
        // The first step after the logos end records the percent reached so far as startPercent,
        // so the bar measures only the remaining load. That step returns false without drawing.
        if (!m_logoDone) {
            m_startPercent = m_percent;
            m_logoDone = 1;
            return false;
        }
    } else if (!m_logoDone) {
        // Without logos the sequence counts as ended at the first step.
        m_startPercent = m_percent;
        m_logoDone = 1;
    }

    // The menu music starts once, at the first step that gets past the logos.
    if (m_startMusic) {
        m_startMusic = 0;
        if (qelgame::CGameSoundSystem* sound = m_core ? m_core->GetSound() : nullptr)
            sound->Play(L"track_menu", 0.0f, 0);
    }
    if (qelgame::CStaticObject3D* bar = GetBar()) bar->SetScaleX(LoadBarScale(m_percent, m_startPercent));
    if (m_percent >= 100.0f) m_done = 1;
    if (m_render) m_render->SetTransform(qelcore::TS_WORLD, qelmath::Mat4::Identity());
    if (g_pCursor) g_pCursor->Update(dt);

    // A load step opens and closes a frame of its own. In drawOnly mode the scene goes into the
    // caller's frame.
    if (m_render && PresentDue(drawOnly)) {
        if (drawOnly) {
            DrawScene();
        } else if (m_render->TestCooperativeLevel() >= 0 && m_render->Clear() >= 0 && m_render->Begin() >= 0) {
            DrawScene();
            if (g_pWideBack) g_pWideBack->Render();
            m_render->End();
        }
    }
    // Returns true while loading and false once the percent has reached 100.
    return m_done == 0;
}

// The game's own frame (drawOnly) is always drawn; a load step presents one
// only when the last was kPresentInterval ago, so that a load of many short
// steps is not spent redrawing (the logo's and the bar's state still advance).
bool CLoadProgress::PresentDue(bool drawOnly) {
    if (drawOnly) return true;
    // A frame asked for as a picture is drawn when it was asked for.
    if (m_sincePresent < kPresentInterval && !(m_render && m_render->ScreenshotPending())) return false;
    // Presenting restarts the interval count.
    m_sincePresent = 0.0f;
    return true;
}

void CLoadProgress::DrawScene() {
    m_render->SetZEnable(true);
    for (size_t i = 0; i < m_scene.size(); ++i) {
        if (!m_scene[i].loaded) continue;
        // A play sign while the game cannot be played yet would only be clicked in vain.
        if (i == static_cast<size_t>(kPlayIndex) && !m_done) continue;
        if (i == static_cast<size_t>(kBarIndex)) m_scene[i].object->RenderTruncateTexture();
        else m_scene[i].object->Render();
    }
    m_render->SetZEnable(false);
}

void CLoadProgress::UpdateLogo() {
    if (m_logo) m_logo->Update(0.0f, false);
}

int CLoadProgress::GetState() const {
    // Returns 2 when the load had already reached 100 before the logos ended, and 1 when it
    // reached 100 afterwards. For example, start 100 with percent 101 gives 2.
    if (m_percent >= 100.0f && m_startPercent >= 100.0f) return 2;
    if (m_percent >= 100.0f && m_logoDone) return 1;
    return 0;
}

// Saves the tracker and drops it, then sets the percent to 101. With no tracker, later steps keep
// that value, clamp it to 100 and report done.
void CLoadProgress::FinishTracking() {
    if (m_tracker) {
        m_tracker->Save();
        delete m_tracker;
        m_tracker = nullptr;
    }
    m_percent = 101.0f;
}

// Frees the models, the logo and the tracker, but keeps m_core and the counters. The destructor
// calls it, and Init can rebuild afterwards.
void CLoadProgress::Release() {
    m_render = nullptr;
    m_input = nullptr;
    for (SSceneEntry& e : m_scene) delete e.object;
    m_scene.clear();
    delete m_logo;
    m_logo = nullptr;
    delete m_tracker;
    m_tracker = nullptr;
}
