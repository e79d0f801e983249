// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The loading screen: the splash logos first, then a scene of seven models
// with a bar that follows the load tracker. The loading code calls
// UpdateLoadingScreen at its progress points; the game calls it once a frame
// (draw only) until it reports done.
#include <vector>

#include "qelcore/Timer.h"

namespace qelcore { class CRenderSystem; class CInputSystem; }
namespace qelgame { class CGameCore; class CStaticObject3D; }
class CLogo;
class CProgressTracker;

class CLoadProgress {
public:
    CLoadProgress();
    ~CLoadProgress();
    CLoadProgress(const CLoadProgress&) = delete;
    CLoadProgress& operator=(const CLoadProgress&) = delete;

    bool Init(qelgame::CGameCore* core);
    bool UpdateLoadingScreen(bool drawOnly);
    void UpdateLogo();
    int GetState() const;      // 0 loading; 1 or 2 done
    void FinishTracking();
    void Release();
    // Takes the logo (owned from then on). Null: there is no logo sequence.
    void SetLogo(CLogo* logo);

    float GetPercent() const { return m_percent; }
    float GetStartPercent() const { return m_startPercent; }
    int IsLogoDone() const { return m_logoDone; }
    qelgame::CStaticObject3D* GetBar() const;
    CProgressTracker* GetTracker() const { return m_tracker; }

    // True while a step pumps the window messages: the window procedure may
    // then release the application, but this screen and the load that called
    // it are still running and must outlive that release.
    static bool InStep() { return s_pumping > 0; }

    static constexpr int kSceneObjects = 7;
    static constexpr int kBarIndex = 2;
    static constexpr int kPlayIndex = 6;   // the play sign: drawn once the load is done
    // A load step presents a frame of its own at most this often (seconds of
    // the step timer): a frame of the scene costs more than most steps.
    static constexpr float kPresentInterval = 0.033f;

private:
    struct SSceneEntry {
        int loaded = 0;
        qelgame::CStaticObject3D* object = nullptr;
    };
    void UpdateCursor(float dt);
    void DrawScene();
    bool PresentDue(bool drawOnly);

    float m_percent = 0.0f;
    float m_startPercent = 0.0f;
    int m_logoDone = 0;
    int m_done = 0;
    qelcore::CRenderSystem* m_render = nullptr;
    qelcore::CInputSystem* m_input = nullptr;
    std::vector<SSceneEntry> m_scene;
    CProgressTracker* m_tracker = nullptr;
    CLogo* m_logo = nullptr;
    qelcore::CTimer m_timer;
    int m_startMusic = 1;
    float m_sincePresent = kPresentInterval;   // the first step presents
    qelgame::CGameCore* m_core = nullptr;
    static int s_pumping;
};

// 1 - (percent - start) / (100 - start), limited to 0..1; 0 once start is 99.99 or more.
float LoadBarScale(float percent, float startPercent);

extern CLoadProgress* g_pLoadProgress;
