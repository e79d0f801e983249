// SPDX-License-Identifier: GPL-3.0-or-later
#include "PersonageBank.h"

#include <algorithm>

#include "Effect/ParticleEffect.h"
#include "ModuleEffects.h"
#include "OfferSteps.h"
#include "PersonageData.h"
#include "PersonageFlags.h"
#include "SoaringDigits.h"
#include "Wallet.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelmath/Saturate.h"

namespace {

// Income and interest are paid in whole units; the fractions wait in a carry.
// Values from a save may be anything: the whole part saturates.
int32_t WholePart(float value) { return qelmath::SaturateToInt(value); }

constexpr int kMoneyIcon = 8;
constexpr int kWorkMoneyTrophy = 11, kDepositTrophy = 21;

} // namespace

// Each day the deposit pays rate × deposit / 100. The whole part of that income is added to the
// lifetime income total, and the full amount goes into the carry. For example, at rate 2 with a
// deposit of 150 the income is 3.0, so a carry of 0.4 grows to 3.4, 3 is paid out and 0.4 stays.
void CPersonageBank::PassDay() {
    SPersonageData& d = m_d;
    if (d.deposit > 0.0f) {
        const float income = d.depositRate * d.deposit / 100.0f;
        d.depositIncomeTotal = qelmath::SaturatingAdd(d.depositIncomeTotal, WholePart(income));
        d.depositCarry += income;
        Embervane::CParticleEffect* fx = g_ModuleEffects[kFxMoney2];
        // The coin effect runs only once at least one whole unit is due and the effect is loaded.
        if (d.depositCarry >= 1.0f && fx) {
            fx->SetPosition3D(qelmath::Vec3(386.0f, 200.0f, 364.0f));
            fx->Clear();
            fx->Start(1);
        }
        const int32_t paid = WholePart(d.depositCarry);
        if (paid > 0)
            g_soaringDigits.Add(qelmath::Vec3(426.0f, 0.0f, 358.0f), qelmath::Vec3(0.0f, 0.0f, -10000.0f), kMoneyIcon,
                                paid, qelmath::Vec3(0.0f, -1.0f, 0.0f), 4.0f, 0.05f);
        CWallet(d.money).Earn(paid);
        d.depositCarry -= static_cast<float>(paid);
        // The sound plays on every day that has a deposit, even when nothing whole was paid.
        if (m_core && m_core->GetSound()) m_core->GetSound()->Play(L"Pol_deneg", 0.0f, 1);
        // Trophies 11 (money earned by work, 10,000) and 21 (deposit income, 500).
        ReportTrophy(d, kWorkMoneyTrophy, std::min(100.0f, static_cast<float>(d.totalEarned) / 10000.0f * 100.0f));
        ReportTrophy(d, kDepositTrophy, std::min(100.0f, static_cast<float>(d.depositIncomeTotal) / 500.0f * 100.0f));
    }
    if (d.loan > 0.0f) {
        const float interest = d.loanRate * d.loan / 100.0f;
        d.loanLossTotal = qelmath::SaturatingAdd(d.loanLossTotal, WholePart(interest));
        // The carry and the loss total grow even when the payment below fails, so the unpaid
        // interest piles up for the next day that has the money.
        d.loanCarry += interest;
        // For example, a loan of 1000 at 1.5 costs 15 in interest. A carry of 0.3 becomes 15.3,
        // and with an instalment of 50 the payment is 65, after which the loan is 950 and the
        // carry is back to 0.3.
        const int32_t payment = qelmath::SaturatingAdd(WholePart(d.loanCarry), d.loanInstalment);
        if (!CWallet(d.money).Pay(payment).Done()) return;   // the instalment waits for a day with the money
        d.loan -= static_cast<float>(d.loanInstalment);
        d.loanCarry -= static_cast<float>(WholePart(d.loanCarry));
        // An instalment larger than what is left is still taken in full; the loan is then clamped
        // to zero.
        if (d.loan <= 0.0f) {
            d.loan = 0.0f;
            CPersonageFlags(d.flags).SetByName(L"HaveNotLoans");
        }
    }
}
