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
// Trophy completed once money reaches kRichMoney after a loan or a withdrawal.
constexpr int kTrophyRich = 11;
constexpr int kRichMoney = 10000;
// Deposit balance at which the OneMillionDollars flag is set.
constexpr float kBigDeposit = 100000.0f;

// Below 10000 nothing is reported, so this never lowers the trophy.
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
    // Amount applies to every operation; LoanDayPayment is read only when the element has a Loan
    // key.
    m_amount = AttrInt(element, L"Amount", m_amount);
    if (HasAttr(element, L"Loan")) m_loanDayPayment = AttrInt(element, L"LoanDayPayment", m_loanDayPayment);
    m_rate = AttrFloat(element, L"Rate", m_rate);
    return 1;
}

// No price line: the hint is the name, the rate with two decimals after the t_account_rate text
// (3.5 shows as "3.50 %"), then the requirements.
void CBankAccount::BuildHint(CItemHints& hints) const {
    hints.Add(m_name, 0, 0, 0, 1, 250.0f);
    wchar_t rate[64];
    std::swprintf(rate, 64, L"%.2f", static_cast<double>(m_rate));
    hints.Add(KeyedText(m_core, L"k_hint", L"t_account_rate") + L" " + rate + L" %", 2, 1, 0, 1, 250.0f);
    hints.AddRequirements(m_requirements);
}

// Card check A runs first, so an owned card refuses with its message.
int CBankAccount::Purchase(float /*hours*/, int /*showDigit*/) {
    if (const int done = CardCheckA(*this); done >= 0) return done;
    const SPurchase done = Run();
    // Any other result, NotEnoughMoney and NothingToDo included, still rechecks the carousel and
    // returns 1.
    if (done.refusal == ERefusal::NoCharacter || done.refusal == ERefusal::SecondLoan) return 0;   // quietly
    RefreshCards();
    return 1;
}

SPurchase CBankAccount::Run() {
    if (!g_pPersonage) return SPurchase::Refused(ERefusal::NoCharacter);
    switch (m_operation) {
    case kLoan: return TakeLoan();
    case kDeposit: return PutOnDeposit();
    case kWithdrawal: return Withdraw();
    case kRepay: return Repay();
    // An element with none of the four keys does nothing.
    default: return SPurchase::Refused(ERefusal::NothingToDo);
    }
}

SPurchase CBankAccount::TakeLoan() {
    SPersonageData& d = g_pPersonage->Data();
    // Any non-zero loan, even one below zero, refuses a second one with no message.
    if (d.loan != 0.0f) return SPurchase::Refused(ERefusal::SecondLoan);
    d.loan = static_cast<float>(m_amount);
    d.loanRate = m_rate;
    // The loan is saturated to int before it is paid, and the result's paid is negative because
    // money came in.
    const int32_t lent = qelmath::SaturateToInt(d.loan);
    g_pPersonage->Wallet().Earn(lent);
    PlaySound(L"Pol_deneg");
    g_pPersonage->RemoveFlagByName(L"HaveNotLoans");
    ShowMessage(L"YouJustGotLoan", 1);
    // The daily instalment is taken from LoanDayPayment only when a loan is granted.
    d.loanInstalment = m_loanDayPayment;
    g_pPersonage->SetFlagByName(L"GetCredit");
    g_pPersonage->SetFlagByName(L"SubTaskGetLoanForByAppartmentInHotel");
    ReportRichWhenRich(d);
    return SPurchase::Paid(-lent);
}

// The wallet pays the whole Amount or nothing; the first deposit, on a zero balance, opens the
// account and sets the sub-task flag, later ones replenish it.
SPurchase CBankAccount::PutOnDeposit() {
    SPersonageData& d = g_pPersonage->Data();
    const SPurchase paid = g_pPersonage->Wallet().Pay(m_amount);
    // A refused payment leaves the balance and rate untouched.
    if (!paid.Done()) {
        ShowMessage(L"NotEnoughMoneyForDepositOpen", 1);
        return paid;
    }
    if (d.deposit == 0.0f) {
        ShowMessage(L"YouJustOpenDeposit", 1);
        g_pPersonage->SetFlagByName(L"SubTaskOpenDeposit");
    } else {
        ShowMessage(L"YouJustReplenishAccount", 1);
    }
    // The balance grows by what was actually paid.
    d.deposit += static_cast<float>(paid.paid);
    // The rate only rises: a deposit at 2 after one at 5 keeps 5.
    if (m_rate > d.depositRate) d.depositRate = m_rate;
    // The flag's name promises a million; a hundred thousand earns it.
    if (d.deposit >= kBigDeposit) g_pPersonage->SetFlagByName(L"OneMillionDollars");
    return paid;
}

// Takes the whole balance at once; there is no partial withdrawal.
SPurchase CBankAccount::Withdraw() {
    SPersonageData& d = g_pPersonage->Data();
    // A zero or negative balance refuses with NothingToDo and no message.
    if (!(d.deposit > 0.0f)) return SPurchase::Refused(ERefusal::NothingToDo);
    // Saturated to int, so a balance beyond the int range pays the int maximum.
    const int32_t taken = qelmath::SaturateToInt(d.deposit);
    g_pPersonage->Wallet().Earn(taken);
    d.deposit = 0.0f;   // the rate stays for the next deposit
    PlaySound(L"Pol_deneg");
    ShowMessage(L"YouAreWithdrawalDeposit", 1);
    ReportRichWhenRich(d);
    return SPurchase::Paid(-taken);
}

// The whole loan is repaid at once or not at all.
SPurchase CBankAccount::Repay() {
    SPersonageData& d = g_pPersonage->Data();
    // Nothing owed, including a negative loan, refuses with NothingToDo.
    if (!(d.loan > 0.0f)) return SPurchase::Refused(ERefusal::NothingToDo);
    // A part of a unit still owed is a whole unit more to afford.
    if (!g_pPersonage->Wallet().CanAfford(qelmath::SaturateToInt(std::ceil(d.loan))))
        return SPurchase::Refused(ERefusal::NotEnoughMoney);
    // Pays the loan saturated to int, then clears the loan and sets HaveNotLoans again.
    const SPurchase repaid = g_pPersonage->Wallet().Pay(qelmath::SaturateToInt(d.loan));
    d.loan = 0.0f;
    g_pPersonage->SetFlagByName(L"HaveNotLoans");
    ShowMessage(L"YouAreRepayLoan", 1);
    return repaid;
}

// Runs after each operation Purchase does not end quietly, so cards whose requirements depend on
// the loan and deposit flags set above are rechecked.
void CBankAccount::RefreshCards() { RefreshCarouselRequirements(*this); }
