// SPDX-License-Identifier: GPL-3.0-or-later
// What the night does to the character: the plan worked out when the night
// starts, Fatigue falling through the evening and the night, the wake-up and
// the lost morning, with the floating numbers that show it.
#include "NightCalculations.h"

#include <algorithm>

#include "Effect/ParticleEffect.h"
#include "Personage.h"
#include "PersonageHud.h"
#include "Bar.h"
#include "BarRubber.h"
#include "Blind.h"
#include "ModuleEffects.h"
#include "SoaringDigits.h"

namespace {

enum EPhase { kPhaseFallingAsleep = 0, kPhaseNight = 1, kPhaseMorning = 2 };

const qelmath::Vec3 kRise(0.0f, 0.0f, 6000.0f);   // floating numbers drift up
const qelmath::Vec3 kNoTarget(0.0f, -1.0f, 0.0f);

} // namespace

SNightPlan SNightPlan::Make(float fatigue, float happiness, float satiety, float dayTimeLeft, float bonusSum,
                            bool fallingAsleep)
{
    SNightPlan plan;
    plan.startFatigue = fatigue;
    if (fallingAsleep) plan.halfDayTime = dayTimeLeft * 0.5f;
    // A dish or a yacht may leave Happiness above its 100 until the next spent
    // hour clamps it; the night rests with the need as its bar shows it.
    plan.happiness = std::clamp(happiness, 0.0f, CNightCalculations::kNeedFull);
    plan.halfHappiness = plan.happiness * 0.5f;
    plan.bonusSum = bonusSum;
    plan.remainder = std::max(0.0f, fatigue - (plan.halfHappiness + bonusSum)) * 0.5f;
    plan.hungerPenalty = satiety > 0.0f ? 0.0f : CNightCalculations::kHungerPenalty;
    plan.morningLoss = plan.remainder + plan.hungerPenalty;
    return plan;
}

float CNightCalculations::FatigueAfterNight() const
{
    return std::max(0.0f, m_Plan.startFatigue - m_Plan.halfHappiness - m_Plan.bonusSum);
}

bool CNightCalculations::Tick(int phase, float dt)
{
    m_Tickers[phase] += dt;
    if (m_Tickers[phase] < 1.0f) return false;
    m_Tickers[phase] -= 1.0f;
    return true;
}

void CNightCalculations::FloatNumber(CBar* from, int icon, int value, CBar* to) const
{
    if (!from) return;
    const qelmath::Vec3 target = to ? to->GetIconPosition() : kNoTarget;
    g_soaringDigits.Add(from->GetIconPosition(), kRise, icon, value, target, 4.0f, 0.05f);
}

void CNightCalculations::FloatNumberAt(const qelmath::Vec3& at, int icon, int value) const
{
    g_soaringDigits.Add(at, kRise, icon, value, kNoTarget, 4.0f, 0.05f);
}

void CNightCalculations::StartEffectAt(Embervane::CParticleEffect* effect, const qelmath::Vec3& at) const
{
    if (!effect) return;
    effect->SetPosition3D(at);
    effect->Start(1);
}

void CNightCalculations::Step(float dt)
{
    CPersonage* p = Character();
    if (!p) return;
    switch (p->Data().dayState) {
    case CPersonage::kDayFallingAsleep:
        StepFallingAsleep(dt, *p);
        break;
    case CPersonage::kDayNight:
        if (p->Data().nightProgress > 0.0f) StepNight(dt, *p);
        else StepNewDay(*p);
        break;
    case CPersonage::kDayMorning:
        StepMorning(dt, *p);
        break;
    default:
        break;
    }
}

// While the rest of the day runs out, Fatigue falls by half of the hours that pass.
void CNightCalculations::StepFallingAsleep(float dt, CPersonage& p)
{
    SPersonageData& d = p.Data();
    d.fatigue = std::max(0.0f, m_Plan.startFatigue - (m_Plan.halfDayTime - d.dayTimeLeft * 0.5f));
    if (Tick(kPhaseFallingAsleep, dt)) FloatNumber(m_pDayTimeBar, kSoaringIconTime, -7, nullptr);
}

// Happiness rests the character over the first half of the night, the bonus
// furnishings over the second.
void CNightCalculations::StepNight(float dt, CPersonage& p)
{
    SPersonageData& d = p.Data();
    const float progress = d.nightProgress;
    const float f = std::min(progress, 0.5f) * 2.0f;
    const float g = (std::max(progress, 0.5f) - 0.5f) * 2.0f;
    d.fatigue = std::max(0.0f, m_Plan.startFatigue - m_Plan.halfHappiness * f - m_Plan.bonusSum * g);
    if (!Tick(kPhaseNight, dt)) return;
    if (progress < 0.5f) {
        if (m_pHappinessBar) StartEffectAt(g_ModuleEffects[kFxProgressRadost], m_pHappinessBar->GetIconPosition());
        if (m_Plan.halfHappiness > 0.0f) FloatNumber(m_pHappinessBar, kSoaringIconHappiness, 0, m_pFatigueBar);
        return;
    }
    for (int i = 0; i < kBonusSlots; ++i) {
        if (!m_pItems[i] || !m_pPlates[i]) continue;
        StartEffectAt(m_pEffects[i], m_ItemPos[i]);
        FloatNumberAt(m_ItemPos[i], kSoaringIconHappiness, static_cast<int>(m_BonusValue[i]));
    }
}

// The new day has just begun (the character's day events have run).
void CNightCalculations::StepNewDay(CPersonage& p)
{
    SPersonageData& d = p.Data();
    d.fatigue = std::max(0.0f, d.fatigue - kWakeUpRest);
    if (m_Plan.morningLoss > 0.0f) {
        d.dayState = CPersonage::kDayMorning;
        d.morningTimer = m_Plan.morningLoss / 100.0f * d.dayLength;
        return;
    }
    d.dayState = CPersonage::kDayIdle;
    Close();
    if (const int news = p.CountDayForLevel()) {
        if (g_overlayBlind) g_overlayBlind->StartOpening(10.0f);
        p.OpenNews(news);
    }
}

// The lost morning: the remainder of Fatigue first, then the hunger.
void CNightCalculations::StepMorning(float dt, CPersonage& p)
{
    const SPersonageData& d = p.Data();
    if (!Tick(kPhaseMorning, dt)) return;
    if (m_Plan.remainder > 0.0f && d.morningTimer > 0.35f * m_Plan.morningLoss)
        FloatNumber(m_pFatigueBar, kSoaringIconFatigue, -static_cast<int>(m_Plan.remainder), nullptr);
    if (m_Plan.hungerPenalty > 0.0f && d.morningTimer > 0.0f) {
        FloatNumber(m_pSatietyBar, kSoaringIconSatiety, -static_cast<int>(m_Plan.hungerPenalty), nullptr);
        if (!m_WorkFlags[1] && m_pSatietyBar) {
            StartEffectAt(g_ModuleEffects[kFxProgressGolod], m_pSatietyBar->GetIconPosition());
            m_WorkFlags[1] = 1;
        }
    }
}
