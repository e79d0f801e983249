// SPDX-License-Identifier: GPL-3.0-or-later
// One shift at the job: time and needs spent, the pay, the experience, and
// at 100 the character becomes an expert in that job.
#include <cmath>

#include "Effect/ParticleEffect.h"
#include "MessageBoxQueue.h"
#include "OfferSteps.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "PersonageHud.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "WorkPlaceOwner.h"
#include "WorkingWin.h"
#include "qelgame/GUIButton.h"
#include "qelmath/Saturate.h"

namespace {

constexpr int kTutorialFinishShift = 16;
constexpr int kExpertsForFlag = 20;
// How high the coin fountain's highest coin reaches above its start, its size included
// (at most 330 up against a fall of 620 a second squared: 88, and a coin's half).
constexpr float kCoinBurstRise = 110.0f;

void StartAt(Embervane::CParticleEffect* fx, float x, float y, float z) {
    if (!fx) return;
    fx->SetPosition3D(qelmath::Vec3(x, y, z));
    fx->Clear();
    fx->Start(1);
}

} // namespace

int CWorkingWin::ExpertPay(int wage) {
    return wage - static_cast<int>(std::trunc(static_cast<double>(wage) * -0.2));
}

int CWorkingWin::Bonus(int wage) { return static_cast<int>(std::trunc(static_cast<double>(wage) * 0.2)); }

float* CWorkingWin::JobExperience(SPersonageData& d, bool logBadId) {
    if (d.currentJob < 0) return nullptr;
    if (d.currentJob >= kJobCount) {
        if (logBadId) CPersonageFields(d).JobExperience(d.currentJob);   // logs the bad id
        return nullptr;
    }
    return &d.jobExperience[d.currentJob];
}

void CWorkingWin::WorkShift() {
    SPersonageData& d = g_pPersonage->Data();
    if (d.tutorialStep == kTutorialFinishShift) {
        if (m_owner) m_owner->FinishHint();
        for (int i = 0; i < CPersonageFields::kGateWords; ++i) CPersonageFields(d).GateWord(i) = 1;
    }
    float* exp = JobExperience(d, true);
    if (!exp || !g_pPersonage->SpendTime(-d.jobLossOfTime, -d.jobHappiness, -10.0f, 10.0f)) return;
    int pay = d.jobWage;
    if (*exp < kExpert) {
        *exp = d.expert ? kExpert : *exp + kShiftExperience;
        SetProgressSmooth(*exp);
        if (*exp >= kExpert) BecomeExpert(d);
    } else {
        pay = ExpertPay(d.jobWage);
    }
    StartAt(g_ModuleEffects[kFxMoney2], 307.0f, 200.0f, 344.0f);
    const qelmath::Vec3 burst = CoinBurstStart();
    StartAt(m_coins, burst.x, burst.y, burst.z);
    FloatMoney(pay);
    g_pPersonage->Wallet().Earn(pay);
    d.totalEarned = qelmath::SaturatingAdd(d.totalEarned, pay);
    PlaySound(L"Pol_deneg");
    if (d.money >= kRichMoney) ReportTrophy(kMoneyTrophy, 100.0f);
}

// Under the panel, below the work button: the fountain's coins stay below the panel's
// lower edge, off the rows the player reads, the bar and the button.
qelmath::Vec3 CWorkingWin::CoinBurstStart() const {
    float l = 0.0f, b = 0.0f, r = 0.0f, t = 0.0f;
    qelmath::Vec3 at(-84.0f, 200.0f, -75.0f);
    if (m_ok && m_ok->GetRect(l, b, r, t)) at.x = (l + r) * 0.5f;
    if (m_panel[0] && m_panel[0]->GetRect(l, b, r, t)) at.z = b - kCoinBurstRise;
    return at;
}

void CWorkingWin::BecomeExpert(SPersonageData& d) {
    PlaySound(L"Vm_Salyut");
    if (auto* fx = g_ModuleEffects[kFxWinScreen]) {
        fx->Clear();
        fx->Start(1);
    }
    ShowMessage(L"YouStayProfy", 1);
    g_pPersonage->AddFlag(d.jobRequirement);   // once; nothing when the list is full
    int experts = 0;
    for (float e : d.jobExperience)
        if (e >= kExpert) ++experts;
    ReportTrophy(kExpertsTrophy, experts >= 10 ? 100.0f : static_cast<float>(experts) / 10.0f * 100.0f);
    if (experts >= kExpertsForFlag) g_pPersonage->SetFlagByName(L"SubTaskStayProfyAtLeastIn20Jobs");
}
