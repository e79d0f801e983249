// SPDX-License-Identifier: GPL-3.0-or-later
// The tasks tab's life cycle: its layout, its two bars from PaceBars.xml, the
// star curves and the task effects.
#include "TabTasks.h"

#include "Bar.h"
#include "CurveMan.h"
#include "Effect/ParticleEffect.h"
#include "qelcore/Log.h"
#include "qelcore/Xml.h"
#include "qelgame/GUILabel.h"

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
