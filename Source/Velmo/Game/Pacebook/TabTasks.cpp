// SPDX-License-Identifier: GPL-3.0-or-later
// The tasks tab: its layout, its two bars from PaceBars.xml, the star curves and
// the task effects; the level decision, the tab's motion and its drawing.
#include "TabTasks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Bar.h"
#include "CurveMan.h"
#include "Effect/ParticleEffect.h"
#include "qelcore/Log.h"
#include "qelcore/Xml.h"
#include "qelgame/GUILabel.h"
#include "Blind.h"
#include "LevelTasks.h"
#include "MainFrame.h"
#include "ModuleEffects.h"
#include "Pacebook.h"
#include "Personage.h"
#include "VelmoRegistry.h"
#include "PacebookFigure.h"
#include "Velmo.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TextManager.h"

namespace {

// A star grows from a tenth of its size to full size in half a second, its alpha rising past 1 and settling.
CCurveMan* StarCurve()
{
    return new CCurveMan(2.0f, {qelmath::Vec3(0.1f, 0.0f, 0.0f), qelmath::Vec3(1.1f, 7.0f, 0.0f),
                                qelmath::Vec3(1.0f, 1.0f, 0.0f)});
}
} // namespace

CTabTasks::CTabTasks(qelgame::CGameCore* core)
    : CPacebookTab(core), m_yourBar(new CBar(core)), m_rivalBar(new CBar(core)), m_yourStarCurve(StarCurve()),
      m_rivalStarCurve(StarCurve())
{
}

CTabTasks::~CTabTasks()
{
    ReleaseEffects();
    delete m_yourBar;
    delete m_rivalBar;
    delete m_yourStarCurve;
    delete m_rivalStarCurve;
}

int CTabTasks::LoadForm()
{
    Release(0);
    if (qelgame::CGUIForm::Load(std::wstring(kLayoutFile), 1) < 0) {
        qelcore::InitError(L"Load %s", kLayoutFile);
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
    } else {
        KorectOpornPoint3D(qelmath::Vec3(0.0f, 0.0f, 0.0f), 1);
        FindChildren();
    }
    // Drawn only by the task lines.
    for (qelgame::CGUIBaseObject* icon : {m_tick, m_cross})
        if (icon) icon->SetRender2D(0);
    LoadBars();
    m_yourStarCurve->Reset();
    m_rivalStarCurve->Reset();
    m_effects.fill(nullptr);
    m_fired.fill(0);
    for (SLineText& line : m_lines) line.valid = false;
    return 0;
}

void CTabTasks::FindChildren()
{
    m_taskProgressBack = GetChild(L"TaskProgressBack");
    m_taskTextBack = GetChild(L"TaskTextBack");
    m_title = GetChild(L"Title");
    m_yourProgressName = GetChild(L"YourProgressName");
    m_rivalProgressName = GetChild(L"RivalProgressName");
    m_titleTask = GetChild(L"TitleTask");
    m_yourStar = GetChild(L"YourStar");
    m_rivalStar = GetChild(L"RivalStar");
    m_tick = GetChild(L"Tick");
    m_cross = GetChild(L"Cross");
    m_taskString = GetChildAs<qelgame::CGUILabel>(L"TaskString");
    for (qelgame::CGUIBaseObject* star : {m_yourStar, m_rivalStar})
        if (star) star->SetAlpha(0.0f);
}

void CTabTasks::LoadBars()
{
    qelxml::CXmlDocument doc;
    if (!doc.Load(kBarsFile) || !doc.Root()) {
        qelcore::InitError(L"%s don't loaded.", kBarsFile);
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
        return;
    }
    for (TiXmlElement* e = qelxml::FirstChildElementAny(doc.Root()); e; e = qelxml::NextSiblingElementAny(e)) {
        const std::wstring name = qelxml::ElementName(e);
        CBar* bar = name == L"YourProgress" ? m_yourBar : name == L"RivalProgress" ? m_rivalBar : nullptr;
        if (!bar) continue;
        bar->LoadAndReset(e);
        bar->SetSmoothRate(kBarRate);
    }
}

void CTabTasks::ReleaseEffects()
{
    for (Embervane::CParticleEffect*& effect : m_effects) {
        delete effect;
        effect = nullptr;
    }
}

void CTabTasks::Release(int)
{
    ReleaseEffects();
    CPacebookTab::Release(0);
    m_taskProgressBack = m_taskTextBack = m_title = m_yourProgressName = m_rivalProgressName = m_titleTask = nullptr;
    m_yourStar = m_rivalStar = m_tick = m_cross = nullptr;
    m_taskString = nullptr;
}

int CTabTasks::Load(int flags)
{
    qelgame::CGUIBaseObject::Load(flags);
    return 1;
}

int CTabTasks::UnLoad(int flags)
{
    qelgame::CGUIBaseObject::UnLoad(flags);
    return 1;
}

void CTabTasks::ResetForNextLevel()
{
    m_yourStarCurve->Reset();
    m_rivalStarCurve->Reset();
    for (CBar* bar : {m_yourBar, m_rivalBar}) {
        bar->m_phase = 0.0f;   // a smooth change still running would carry the old level's value on
        bar->m_target = 0.0f;
        bar->SetProgress(0.0f);
    }
}

Embervane::CParticleEffect* CTabTasks::Effect(int line) const
{
    return line >= 0 && line < kEffectLines ? m_effects[static_cast<size_t>(line)] : nullptr;
}

int CTabTasks::EffectFired(int line) const
{
    return line >= 0 && line < kEffectLines ? m_fired[static_cast<size_t>(line)] : 0;
}

// The level decision and the per-frame motion of the tasks tab: the two bars,
// the stars, the task fades and the task effects.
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

// The tasks tab drawn: decoration, bars, stars, one line per task with its
// cross or its tick (and the tick's sparkle once), the player's figure and the
// rival's portrait.
extern std::array<qelgame::CStaticObject3D*, 21> g_FriendAvatars;

namespace {
constexpr size_t kMaxLineUnits = 512;
const qelmath::Vec3 kFigureAt(-250.0f, 0.0f, -135.0f);
const qelmath::Vec3 kRivalAt(-256.0f, 0.0f, -90.0f);

void Draw(qelgame::CGUIBaseObject* child)
{
    if (child) child->Render();
}
} // namespace

int CTabTasks::JobsStillToMaster(const SPersonageData& d)
{
    int mastered = 0;
    for (float experience : d.jobExperience)
        if (experience >= 100.0f) ++mastered;
    return std::max(0, kJobsToMaster - mastered);
}

int CTabTasks::Render()
{
    for (qelgame::CGUIBaseObject* child :
         {m_taskProgressBack, m_taskTextBack, m_title, m_yourProgressName, m_rivalProgressName, m_titleTask})
        Draw(child);
    m_yourBar->Render();
    m_rivalBar->Render();
    Draw(m_yourStar);
    Draw(m_rivalStar);
    if (!g_pPersonage || g_pPersonage->Data().level > kLastLevel) return 0;
    RenderTaskLines();
    DrawPlayerFigure(kFigureAt);
    RenderRivalAvatar();
    for (Embervane::CParticleEffect* effect : m_effects)
        if (effect) effect->Render();
    return 0;
}

void CTabTasks::RenderTaskLines()
{
    SLevelTaskList* list = g_pLevelTasks ? g_pLevelTasks->Level(g_pPersonage->Data().level) : nullptr;
    if (!list || !m_taskString || !m_tick || !m_cross) return;
    for (size_t i = 0; i < list->tasks.size(); ++i) {
        const SLevelTask* task = list->tasks[i].get();
        if (!task || task->name.empty()) continue;
        const int line = static_cast<int>(i);
        if (!task->done) {
            BuildTaskText(line, m_taskString, m_cross, task->name);
            if (line < kEffectLines) m_fired[i] = 0;
            continue;
        }
        const float grow = 1.0f + 2.0f * (1.0f - task->fade);
        m_tick->SetScale(grow, grow, grow);
        m_tick->SetAlpha(task->fade);
        BuildTaskText(line, m_taskString, m_tick, task->name);
        if (line < kEffectLines && !m_fired[i] && !m_effects[i] && task->fade > 0.5f) FireLineEffect(line);
    }
}

void CTabTasks::FireLineEffect(int line)
{
    Embervane::CParticleEffect* shared = g_ModuleEffects[kFxProsto4];
    if (!shared) return;
    Embervane::CParticleEffect* effect = shared->Clone();
    if (!effect) return;
    m_effects[static_cast<size_t>(line)] = effect;
    effect->Clear();
    effect->Start(1);
    if (m_core && m_core->GetSound()) m_core->GetSound()->Play(L"Vm_radost_up", 0.0f, 1);
    effect->SetPosition3D(m_tick->GetPosition3D());
    m_fired[static_cast<size_t>(line)] = 1;
}

void CTabTasks::RenderRivalAvatar()
{
    const int level = g_pPersonage->Data().level;
    if (level < 0 || level >= static_cast<int>(g_FriendAvatars.size())) return;
    qelgame::CStaticObject3D* avatar = g_FriendAvatars[static_cast<size_t>(level)];
    if (!avatar) return;
    // The same portrait stands on the friends tab and in the letters: both its alpha and its place come back.
    const float alpha = avatar->GetAlpha();
    const qelmath::Vec3 at = avatar->GetPosition3D();
    avatar->SetPosition3D(kRivalAt);
    avatar->SetAlpha(1.0f);
    avatar->Render();
    avatar->SetAlpha(alpha);
    avatar->SetPosition3D(at);
}

std::wstring CTabTasks::ComposeLine(int index, const std::wstring& name) const
{
    wchar_t number[16];
    std::swprintf(number, 16, L"%d. ", index + 1);
    std::wstring text = number;
    qelgame::CTextManager* texts = m_core ? m_core->GetTextManager() : nullptr;
    if (texts) text += texts->GetText(L"k_requirements", name);
    CVelmo::ReplaceFirst(text, L"NumJobs", std::to_wstring(m_jobsLeft));
    if (g_pPersonage) CVelmo::ReplaceFirst(text, L"AmountMoneySpentToFood", std::to_wstring(m_food));
    if (text.size() > kMaxLineUnits) text.resize(kMaxLineUnits);
    return text;
}

const std::wstring& CTabTasks::LineText(int index, const std::wstring& name)
{
    // The placeholders' values now (no allocation: a line is composed again only when one changes).
    m_jobsLeft = g_pPersonage ? JobsStillToMaster(g_pPersonage->Data()) : kJobsToMaster;
    m_food = g_pPersonage ? static_cast<int>(g_pPersonage->Data().moneySpentOnFood) : 0;
    if (index < 0 || index >= kCachedLines) {
        m_scratch = ComposeLine(index, name);
        return m_scratch;
    }
    SLineText& line = m_lines[static_cast<size_t>(index)];
    if (!line.valid || line.name != name || line.jobs != m_jobsLeft || line.food != m_food)
        line = {name, m_jobsLeft, m_food, ComposeLine(index, name), true};
    return line.text;
}

void CTabTasks::BuildTaskText(int index, qelgame::CGUILabel* label, qelgame::CGUIBaseObject* icon,
                              const std::wstring& name)
{
    if (!label) return;
    const qelmath::Vec3 home = label->GetPosition3D();
    qelmath::Vec3 at = home;
    at.z -= kLineStep * static_cast<float>(index);
    const std::wstring& text = LineText(index, name);
    if (label->GetText() != text) label->SetText(text);
    label->SetPosition3D(at);
    label->Render();
    if (icon) {
        // The icon stands just after the text.
        m_lastIcon = qelmath::Vec3(label->GetTextWidth() - 285.0f, at.y, at.z);
        icon->SetPosition3D(m_lastIcon);
        icon->Render();
    }
    label->SetPosition3D(home);
}
