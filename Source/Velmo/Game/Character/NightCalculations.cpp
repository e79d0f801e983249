// SPDX-License-Identifier: GPL-3.0-or-later
// The night screen's life: loading, the start and the end of a night, the
// fades of the screen and its lines, and drawing.
#include "NightCalculations.h"

#include <algorithm>
#include <string>

#include "ColorObj.h"
#include "HomeObjects.h"
#include "NeedBars.h"
#include "Effect/ParticleEffect.h"
#include "Personage.h"
#include "Bar.h"
#include "BarRubber.h"
#include "Blind.h"
#include "ModuleEffects.h"
#include "ModelRegistry.h"
#include "qelcore/Log.h"
#include "qelcore/StringUtil.h"
#include "qelcore/Xml.h"
#include "qelgame/GUILabel.h"
#include "qelgame/StaticObject3D.h"

namespace {

constexpr float kFadeRate = 8.0f;   // screen and line alphas per second

template <class T> void Destroy(T*& p)
{
    if (!p) return;
    p->Release();
    delete p;
    p = nullptr;
}

void MoveToward(float& value, float target, float step)
{
    value = value < target ? std::min(value + step, target) : std::max(value - step, target);
}

} // namespace

CNightCalculations::CNightCalculations(qelgame::CGameCore* core) : m_pGameCore(core) {}

CNightCalculations::~CNightCalculations() { Release(); }

CPersonage* CNightCalculations::Character() { return g_pPersonage; }

void CNightCalculations::Load()
{
    Release();
    if (!m_pGameCore) return;
    m_pFrameModel = new qelgame::CStaticObject3D(m_pGameCore);
    if (m_pFrameModel->LoadModel(L"Vm_night_01.QELM", L"pod_bonus_item", 11) <= 0) Destroy(m_pFrameModel);
    for (int i = 0; i < kBonusSlots; ++i) {
        m_pPlates[i] = new qelgame::CStaticObject3D(m_pGameCore);
        const std::wstring name = qelcore::FormatWide(L"pod_bonus_item_%.2d_T", i + 1);
        if (m_pPlates[i]->LoadModel(L"Vm_night_01.QELT", name, 9) <= 0) Destroy(m_pPlates[i]);
    }
    m_pDayTimeBar = new CBarRubber(m_pGameCore);
    m_pSatietyBar = new CBar(m_pGameCore);
    m_pFatigueBar = new CBar(m_pGameCore);
    m_pHappinessBar = new CBar(m_pGameCore);
    LoadBars();
}

void CNightCalculations::LoadBars()
{
    qelxml::CXmlDocument doc;
    if (!doc.Load(kBarsFile) || !doc.Root()) {
        qelcore::InitError(L"%s don't loaded.", kBarsFile);
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
        return;
    }
    TiXmlElement* root = doc.Root();
    for (TiXmlElement* e = qelxml::FirstChildElementAny(root); e; e = qelxml::NextSiblingElementAny(e)) {
        if (CBar* bar = NeedBarNamed(qelxml::ElementName(e), m_pDayTimeBar, m_pHappinessBar, m_pFatigueBar,
                                     m_pSatietyBar))
            bar->LoadAndReset(e);
    }
    LoadLines(root);
}

// The lines that explain the night: Label elements under "Lines", one per
// line switch in switch order; their texts come from the "k_night" texts.
void CNightCalculations::LoadLines(TiXmlElement* root)
{
    static const wchar_t* const kKeys[kLineCount] = {
        L"t_bonus_item_1", L"t_bonus_item_2", L"t_bonus_item_3", L"t_bonus_item_4", L"t_bonus_item_5",
        L"t_night_rest",   L"t_hunger",       L"t_fatigue",      L"t_happiness",    L"t_bonus_items"};
    TiXmlElement* lines = qelxml::FirstChildElementUpper(root, L"Lines");
    TiXmlElement* e = lines ? qelxml::FirstChildElementAny(lines) : nullptr;
    for (int i = 0; i < kLineCount && e; ++i, e = qelxml::NextSiblingElementAny(e)) {
        m_pLineLabels[i] = new qelgame::CGUILabel(m_pGameCore);
        if (m_pLineLabels[i]->Load(e, 3) < 0) {
            Destroy(m_pLineLabels[i]);
            continue;
        }
        m_pLineLabels[i]->SetTextKey(kKeys[i], L"k_night");
    }
}

void CNightCalculations::Release()
{
    for (auto*& plate : m_pPlates) Destroy(plate);
    DeleteEffectClones();
    Destroy(m_pDayTimeBar);
    Destroy(m_pSatietyBar);
    Destroy(m_pFatigueBar);
    Destroy(m_pHappinessBar);
    Destroy(m_pFrameModel);
    for (auto*& label : m_pLineLabels) Destroy(label);
    ClearBonusItems();
}

void CNightCalculations::DeleteEffectClones()
{
    for (auto*& fx : m_pEffects) {
        delete fx;
        fx = nullptr;
    }
}

void CNightCalculations::ClearBonusItems()
{
    for (int i = 0; i < kBonusSlots; ++i) {
        m_pItems[i] = nullptr;
        m_BonusValue[i] = 0.0f;
        m_ItemPos[i] = qelmath::Vec3();
    }
}

void CNightCalculations::Start()
{
    if (m_Active) return;
    std::fill(std::begin(m_WorkFlags), std::end(m_WorkFlags), 0);
    std::fill(std::begin(m_Lines), std::end(m_Lines), 0);
    m_Active = 1;
    ClearBonusItems();
    CPersonage* p = Character();
    if (p) {
        const SPersonageData& d = p->Data();
        m_Evening[0] = d.dayTimeLeft;
        m_Evening[1] = d.happiness;
        m_Evening[2] = d.fatigue;
        m_StartLivedDays = d.livedDays;
        PrepareBonusItems(*p);
    }
    m_ScreenAlpha = 0.001f;
    m_Plan = SNightPlan();
    if (!p) return;
    const SPersonageData& d = p->Data();
    float bonusSum = 0.0f;
    for (float v : m_BonusValue) bonusSum += v;
    m_Plan = SNightPlan::Make(d.fatigue, d.happiness, d.satiety, d.dayTimeLeft, bonusSum,
                              d.dayState == CPersonage::kDayFallingAsleep);
    // The line says the morning costs time: only a fatigue remainder does.
    m_Lines[kLineFatigue] = m_Plan.remainder > 0.0f;
    m_Lines[kLineHappiness] = m_Plan.remainder > 0.0f && m_Plan.halfHappiness > 0.0f;
    m_Lines[kLineHunger] = m_Plan.hungerPenalty > 0.0f;
    m_Lines[kLineAlways] = 1;
    qelcore::LogInfo(qelcore::FormatWide(L"The night begins: fatigue %.1f, happiness %.1f, bonus %.1f, morning loss %.1f.",
                                         m_Plan.startFatigue, m_Plan.happiness, bonusSum, m_Plan.morningLoss));
}

void CNightCalculations::PrepareBonusItems(const CPersonage& p)
{
    Embervane::CParticleEffect* bonusFx = g_ModuleEffects[kFxProgressRadost];
    for (int i = 0; i < kBonusSlots; ++i) {
        const SFurnishing& record = p.Data().homeStuff[kBonusRecords[i]];
        if (record.itemId == -1) continue;
        const auto found = g_StuffObjects.find(record.itemId);
        m_pItems[i] = found != g_StuffObjects.end() ? found->second : nullptr;
        m_BonusValue[i] = record.value;
        m_Lines[i] = 1;
        m_Lines[kLineAnyBonus] = 1;
        if (!m_pItems[i] || !m_pPlates[i]) continue;
        m_ItemPos[i] = m_pItems[i]->GetPosition3D();
        m_pPlates[i]->SetPosition3D(m_ItemPos[i]);
        delete m_pEffects[i];
        m_pEffects[i] = bonusFx ? bonusFx->Clone() : nullptr;
        if (m_pEffects[i]) {
            m_pEffects[i]->Clear();
            m_pEffects[i]->Stop(2);
        }
    }
}

void CNightCalculations::Close()
{
    m_Active = 0;
    m_WorkFlags[1] = 0;
    if (Embervane::CParticleEffect* endFx = g_ModuleEffects[kFxProgressGolod]) endFx->Stop(2);
}

void CNightCalculations::Finish()
{
    Close();
    CPersonage* p = Character();
    if (!p) return;
    SPersonageData& d = p->Data();
    const bool dayChanged = d.livedDays != m_StartLivedDays || d.dayState == CPersonage::kDayMorning;
    if (!dayChanged) {
        d.dayTimeLeft = m_Evening[0];
        d.happiness = m_Evening[1];
        d.fatigue = m_Evening[2];
    } else {
        // The day's events have run: keep them and wake up now, as the
        // morning would have ended.
        if (d.dayState == CPersonage::kDayMorning) {
            d.dayTimeLeft -= std::max(0.0f, d.morningTimer);
        } else {
            d.fatigue = std::max(0.0f, FatigueAfterNight() - kWakeUpRest);
            d.dayTimeLeft = d.dayLength - m_Plan.morningLoss / 100.0f * d.dayLength;
        }
        d.dayTimeLeft = std::clamp(d.dayTimeLeft, 0.0f, d.dayLength);
        d.morningTimer = 0.0f;
        p->CountDayForLevel();   // no news: a save does not change screens
    }
    d.dayState = CPersonage::kDayIdle;
    d.nightProgress = 0.0f;
}

void CNightCalculations::Update(float dt)
{
    if (m_Active) {
        SyncBars(dt);
        Step(dt);
        m_ScreenAlpha = std::min(1.0f, m_ScreenAlpha + kFadeRate * dt);
    } else {
        m_ScreenAlpha = std::max(0.0f, m_ScreenAlpha - kFadeRate * dt);
        DeleteEffectClones();
    }
    for (int i = 0; i < kLineCount; ++i) MoveToward(m_LineAlpha[i], m_Lines[i] ? 1.0f : 0.0f, kFadeRate * dt);
    for (auto* fx : m_pEffects)
        if (fx) fx->Update(dt, nullptr);
}

void CNightCalculations::SyncBars(float dt)
{
    CPersonage* p = Character();
    if (!p || !p->m_HudLoaded) return;
    const std::pair<CBar*, CBar*> pairs[] = {{m_pDayTimeBar, p->m_pDayTimeBar},
                                             {m_pHappinessBar, p->m_pHappinessBar},
                                             {m_pFatigueBar, p->m_pFatigueBar},
                                             {m_pSatietyBar, p->m_pSatietyBar}};
    for (const auto& [mine, theirs] : pairs) {
        if (!mine || !theirs) continue;
        mine->SetProgress(theirs->GetProgress());
        mine->Update(dt, nullptr, 0);
    }
    if (m_pDayTimeBar && p->m_pDayTimeBar) m_pDayTimeBar->SetCapacity(p->m_pDayTimeBar->GetCapacity());
}

void CNightCalculations::Render()
{
    if (m_ScreenAlpha <= 0.0f) return;
    if (m_pFrameModel && m_Lines[kLineAnyBonus]) {
        m_pFrameModel->SetAlpha(m_ScreenAlpha);
        m_pFrameModel->Render();
    }
    CBar* bars[] = {m_pDayTimeBar, m_pHappinessBar, m_pFatigueBar, m_pSatietyBar};
    for (CBar* bar : bars) {
        if (!bar) continue;
        bar->SetAlpha(m_ScreenAlpha);
        bar->Render();
    }
    for (int i = 0; i < kBonusSlots; ++i) {
        if (!m_pPlates[i] || !m_pItems[i]) continue;
        m_pPlates[i]->SetAlpha(m_LineAlpha[i]);
        m_pPlates[i]->Render();
        m_pItems[i]->Render();
    }
    for (auto* fx : m_pEffects)
        if (fx) fx->Render();
    for (int i = 0; i < kLineCount; ++i) {
        if (!m_pLineLabels[i] || m_LineAlpha[i] <= 0.0f) continue;
        m_pLineLabels[i]->SetAlpha(m_LineAlpha[i]);
        m_pLineLabels[i]->Render();
    }
}
