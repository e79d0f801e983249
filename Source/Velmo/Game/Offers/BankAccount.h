// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A bank operation of the bank's carousel: take a loan, put money on deposit,
// withdraw the deposit or repay the loan.
#include "Article.h"

class CBankAccount : public CArticle {
public:
    enum EOperation { kLoan = 0, kDeposit = 1, kWithdrawal = 2, kRepay = 3 };

    CBankAccount() : CArticle(kItemBankAccount) {}
    int Load(const TiXmlElement* element, qelgame::CGameCore* core) override;
    void BuildHint(CItemHints& hints) const override;
    // Runs the operation (the pay step is not used); 0 only for a refused card
    // or a second loan, else 1, also when the operation did not apply.
    int Purchase(float hours, int showDigit) override;
    // The operation itself, without the card's check: what it moved (a loan or
    // a withdrawal pays the character: negative) or why it was refused.
    SPurchase Run();

    int m_operation = kLoan;
    int m_amount = 0;           // Amount
    int m_loanDayPayment = 0;   // LoanDayPayment, read with Loan only
    float m_rate = 0.0f;        // Rate, percent per day

private:
    SPurchase TakeLoan();
    SPurchase PutOnDeposit();
    SPurchase Withdraw();
    SPurchase Repay();
    // Every card of this card's carousel checks its requirements again.
    void RefreshCards();
};
