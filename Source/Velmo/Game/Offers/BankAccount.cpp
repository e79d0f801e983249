// SPDX-License-Identifier: GPL-3.0-or-later
// Bank operations: keys, hint and the four operations.
#include "BankAccount.h"

#include <cmath>
#include <cstdio>

#include "Carousel.h"
#include "ItemHints.h"
#include "MessageBoxQueue.h"
#include "OfferSteps.h"
#include "Personage.h"
#include "Ticket.h"
#include "ModelRegistry.h"
#include "qelcore/Xml.h"
#include "qelmath/Saturate.h"

namespace {
constexpr int kTrophyRich = 11;
constexpr int kRichMoney = 10000;
constexpr float kBigDeposit = 100000.0f;

void ReportRichWhenRich(const SPersonageData& d) {
    if (d.money >= kRichMoney) ReportTrophy(kTrophyRich, 100.0f);
}
} // namespace

int CBankAccount::Load(const TiXmlElement* element, qelgame::CGameCore* core) {
    if (!LoadArticle(element, core)) return 0;
    using namespace qelxml;
    // A later key wins: Loan, Deposit, Repay, Withdrawal.
    if (HasAttr(element, L"Loan")) m_operation = kLoan;
    if (HasAttr(element, L"Deposit")) m_operation = kDeposit;
    if (HasAttr(element, L"Repay")) m_operation = kRepay;
    if (HasAttr(element, L"Withdrawal")) m_operation = kWithdrawal;
    m_amount = AttrInt(element, L"Amount", m_amount);
    if (HasAttr(element, L"Loan")) m_loanDayPayment = AttrInt(element, L"LoanDayPayment", m_loanDayPayment);
    m_rate = AttrFloat(element, L"Rate", m_rate);
    return 1;
}

void CBankAccount::BuildHint(CItemHints& hints) const {
    hints.Add(m_name, 0, 0, 0, 1, 250.0f);
    wchar_t rate[64];
    std::swprintf(rate, 64, L"%.2f", static_cast<double>(m_rate));
    hints.Add(KeyedText(m_core, L"k_hint", L"t_account_rate") + L" " + rate + L" %", 2, 1, 0, 1, 250.0f);
    hints.AddRequirements(m_requirements);
}

int CBankAccount::Purchase(float /*hours*/, int /*showDigit*/) {
    if (const int done = CardCheckA(*this); done >= 0) return done;
    if (!g_pPersonage) return 0;
    switch (m_operation) {
    case kLoan:
        if (g_pPersonage->Data().loan != 0.0f) return 0;   // one loan at a time, quietly
        TakeLoan();
        break;
    case kDeposit: PutOnDeposit(); break;
    case kWithdrawal: Withdraw(); break;
    case kRepay: Repay(); break;
    default: break;
    }
    RefreshCards();
    return 1;
}

void CBankAccount::TakeLoan() {
    SPersonageData& d = g_pPersonage->Data();
    d.loan = static_cast<float>(m_amount);
    d.loanRate = m_rate;
    d.money = qelmath::SaturatingAdd(d.money, qelmath::SaturateToInt(d.loan));
    PlaySound(L"Pol_deneg");
    g_pPersonage->RemoveFlagByName(L"HaveNotLoans");
    ShowMessage(L"YouJustGotLoan", 1);
    d.loanInstalment = m_loanDayPayment;
    g_pPersonage->SetFlagByName(L"GetCredit");
    g_pPersonage->SetFlagByName(L"SubTaskGetLoanForByAppartmentInHotel");
    ReportRichWhenRich(d);
}

void CBankAccount::PutOnDeposit() {
    SPersonageData& d = g_pPersonage->Data();
    if (d.money < m_amount) {
        ShowMessage(L"NotEnoughMoneyForDepositOpen", 1);
        return;
    }
    if (d.deposit == 0.0f) {
        ShowMessage(L"YouJustOpenDeposit", 1);
        g_pPersonage->SetFlagByName(L"SubTaskOpenDeposit");
    } else {
        ShowMessage(L"YouJustReplenishAccount", 1);
    }
    d.money -= m_amount;
    d.deposit += static_cast<float>(m_amount);
    if (m_rate > d.depositRate) d.depositRate = m_rate;
    // The flag's name promises a million; a hundred thousand earns it.
    if (d.deposit >= kBigDeposit) g_pPersonage->SetFlagByName(L"OneMillionDollars");
}

void CBankAccount::Withdraw() {
    SPersonageData& d = g_pPersonage->Data();
    if (!(d.deposit > 0.0f)) return;
    d.money = qelmath::SaturatingAdd(d.money, qelmath::SaturateToInt(d.deposit));
    d.deposit = 0.0f;   // the rate stays for the next deposit
    PlaySound(L"Pol_deneg");
    ShowMessage(L"YouAreWithdrawalDeposit", 1);
    ReportRichWhenRich(d);
}

void CBankAccount::Repay() {
    SPersonageData& d = g_pPersonage->Data();
    if (!(d.loan > 0.0f) || d.loan > static_cast<float>(d.money)) return;
    d.money = qelmath::SaturatingAdd(d.money, -static_cast<int64_t>(qelmath::SaturateToInt(d.loan)));
    d.loan = 0.0f;
    g_pPersonage->SetFlagByName(L"HaveNotLoans");
    ShowMessage(L"YouAreRepayLoan", 1);
}

void CBankAccount::RefreshCards() { RefreshCarouselRequirements(*this); }
