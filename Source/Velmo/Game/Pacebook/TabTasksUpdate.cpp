// SPDX-License-Identifier: GPL-3.0-or-later
// The level decision and the per-frame motion of the tasks tab: the two bars,
// the stars, the task fades and the task effects.
#include <algorithm>
#include <cmath>

#include "Bar.h"
#include "Blind.h"
#include "CurveMan.h"
#include "Effect/ParticleEffect.h"
#include "LevelTasks.h"
#include "MainFrame.h"
#include "ModuleEffects.h"
#include "Pacebook.h"
#include "Personage.h"
#include "TabTasks.h"
#include "VelmoRegistry.h"
#include "qelcore/Log.h"

namespace {
bool Full(const CBar* bar) { return bar && std::fabs(bar->GetProgress() - bar->m_maximum) < 1.0f; }
// A share of the bar's maximum, moved to smoothly; set only when it changes, so the change runs
// its quarter second to the end (and its sound plays once) instead of restarting every frame.
void SetTarget(CBar& bar, float share)
{
    const float target = std::clamp(share * bar.m_maximum, 0.0f, bar.m_maximum);
    if (bar.m_target != target) bar.SetProgressSmooth(target);
}
} // namespace

float CTabTasks::RivalRatio(const SPersonageData& d, int level)
{
    if (level < 0 || level > kLastLevel) return 0.0f;
    const int allowed = d.levelDaysAllowed[level];
    if (allowed <= 0) {
        // A damaged or hand-made record: the rival stands still rather than winning at once.
        static bool logged = false;
        if (!logged) {
            logged = true;
            qelcore::LogWarning(L"Level " + std::to_wstring(level) + L" allows no days: the rival bar stays empty");
        }
        return 0.0f;
    }
    return static_cast<float>(d.levelDaysUsed[level]) / static_cast<float>(allowed);
}

bool CTabTasks::OpenOutcome(int slot)
{
    ICurtainTarget* screen = CMainFrame::s_endScreen ? CMainFrame::s_endScreen(slot, -1) : nullptr;
    if (!screen || !g_pPacebook) return true;   // nothing to open: decided all the same
    return g_blind->FillAndStart({{CBlind::kSlotPacebook, g_pPacebook}, {slot, screen}}, 1.0f, 7.0f, 0.1f);
}

int CTabTasks::Update(float dt, qelgame::CMouseCursor* cursor)
{
    CPacebookTab::Update(dt, cursor);
    if (!g_pPersonage || g_pPersonage->Data().level > kLastLevel) UpdateLevelPast(dt);
    else {
        UpdateBars(dt);
        Decide();
        UpdateTaskFades(dt);
        UpdateEffects(dt);
    }
    UpdateStars(dt);
    return 0;
}

// After the last level nothing is decided: the player's bar full, the rival's at the last level's days.
void CTabTasks::UpdateLevelPast(float dt)
{
    m_yourBar->Update(dt, nullptr, 0);
    m_yourBar->m_phase = 0.0f;
    m_yourBar->SetProgress(m_yourBar->m_maximum);
    if (g_pPersonage) {
        m_rivalBar->Update(dt, nullptr, 0);
        SetTarget(*m_rivalBar, RivalRatio(g_pPersonage->Data(), kLastLevel));
    }
    m_yourStarCurve->SetT(1.0f);
}

void CTabTasks::UpdateBars(float dt)
{
    const SPersonageData& d = g_pPersonage->Data();
    m_yourBar->Update(dt, nullptr, 0);
    SetTarget(*m_yourBar, d.taskBar);
    m_rivalBar->Update(dt, nullptr, 0);
    SetTarget(*m_rivalBar, RivalRatio(d, d.level));
}

// Both bars have moved this frame before either decides: when both fill at once the loss wins.
void CTabTasks::Decide()
{
    if (Full(m_yourBar) && m_yourStarCurve->GetState() == 0) {
        // Won only while the rival is not full; a busy curtain keeps the decision for the next frame.
        if (Full(m_rivalBar) || !g_blind || OpenOutcome(CBlind::kSlotYouWin)) m_yourStarCurve->Start();
    }
    if (Full(m_rivalBar) && m_rivalStarCurve->GetState() == 0) {
        if (!g_blind || OpenOutcome(CBlind::kSlotYouLose)) m_rivalStarCurve->Start();
    }
}

void CTabTasks::UpdateTaskFades(float dt)
{
    SLevelTaskList* list = g_pLevelTasks ? g_pLevelTasks->Level(g_pPersonage->Data().level) : nullptr;
    if (!list) return;
    for (auto& task : list->tasks) {
        if (!task) continue;
        task->fade = task->done ? std::min(1.0f, task->fade + 2.0f * dt) : 0.0f;
    }
}

void CTabTasks::UpdateEffects(float dt)
{
    CModuleEffects::UpdateClones(m_effects, dt);
}

void CTabTasks::UpdateStars(float dt)
{
    const std::pair<CCurveMan*, qelgame::CGUIBaseObject*> stars[] = {{m_yourStarCurve, m_yourStar},
                                                                     {m_rivalStarCurve, m_rivalStar}};
    for (auto [curve, star] : stars) {
        curve->Update(dt);
        if (!star) continue;
        const qelmath::Vec3 p = curve->GetCurrentPoint();
        star->SetScaleX(p.x);
        star->SetScaleY(p.x);
        star->SetAlpha(p.y);
    }
}
