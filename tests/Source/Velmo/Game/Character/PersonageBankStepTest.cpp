// SPDX-License-Identifier: GPL-3.0-or-later
// The daily bank step: deposit income paid in whole units with the fraction
// carried, the loan repaid by instalments when the money covers them.
#include <cstring>
#include <limits>

#include "BankAccount.h"
#include "CoreAccess.h"
#include "KeptSave.h"
#include "ModelRegistry.h"
#include "Effect/ParticleEffect.h"
#include "ModuleEffects.h"
#include "PersonageSaveFile.h"
#include "SoaringDigits.h"
#include "ToolkitFixture.h"
#include "Velmo.h"
#include "WalkFixture.h"
#include "qelcore/RenderSystem.h"
#include "qelgame/GameCore.h"

namespace walk_test {

// Fixture for the bank step on a bare personage from PersonageTest, with D() as its data record.
// The global floating-digit list is cleared on both sides of each test, so counts in one test
// never include digits left by another.
class Bank : public PersonageTest {
protected:
    void SetUp() override {
        PersonageTest::SetUp();
        g_soaringDigits.Clear();
    }
    void TearDown() override {
        g_soaringDigits.Clear();
        PersonageTest::TearDown();
    }
    // Sets only the deposit and its daily rate in percent. The carry and the income total keep
    // what the record already holds, so a case that needs a fresh carry builds a new personage
    // first.
    void Deposit(float amount, float rate) {
        D().deposit = amount;
        D().depositRate = rate;
    }
    // Besides the amount, rate and instalment, this drops the HaveNotLoans flag, so a test can see
    // the bank step set it again once the loan reaches zero.
    void Loan(float amount, float rate, int32_t instalment) {
        D().loan = amount;
        D().loanRate = rate;
        D().loanInstalment = instalment;
        pers->RemoveFlagByName(L"HaveNotLoans");
    }
};

// The daily pay follows the carried fraction. At 150 and 0.5 percent the income is 0.75 a day: the
// carry goes 0.75 (pay 0), then 1.5 (pay 1, leaving 0.5), 1.25 (pay 1, leaving 0.25) and 1.0 (pay
// 1, leaving 0), and then repeats. At 10 and 3 percent it is 0.3 a day, which pays 1 only on the
// fourth day (1.2) and leaves 0.2.
TEST_F(Bank, DepositIncomeIsPaidInWholeUnitsWithTheRestCarried) {
    struct SCase { float amount, rate; std::vector<int> paidPerDay; float carryAfter; int totalAfter; };
    const SCase cases[] = {
        {100.0f, 1.0f, {1, 1, 1}, 0.0f, 3},
        {150.0f, 0.5f, {0, 1, 1, 1, 0, 1, 1, 1}, 0.0f, 0},   // 0.75 a day; the total counts whole incomes
        {1000.0f, 2.5f, {25, 25}, 0.0f, 50},
        {10.0f, 3.0f, {0, 0, 0, 1}, 0.2f, 0},
    };
    for (const SCase& c : cases) {
        // A new personage for each case, so the carry and income total from the previous case do
        // not leak in.
        pers = std::make_unique<CPersonage>(nullptr, nullptr);
        g_soaringDigits.Clear();
        Deposit(c.amount, c.rate);
        int money = D().money;
        size_t digits = 0;
        for (size_t day = 0; day < c.paidPerDay.size(); ++day) {
            pers->UpdateBank();
            EXPECT_EQ(D().money - money, c.paidPerDay[day]) << c.amount << " at " << c.rate << " day " << day;
            // A floating number shows each paying day only.
            EXPECT_EQ(g_soaringDigits.Digits().size() - digits, c.paidPerDay[day] > 0 ? 1u : 0u);
            // Digits are counted as growth since the previous day, so each day's check covers only
            // that day's step.
            digits = g_soaringDigits.Digits().size();
            money = D().money;
        }
        EXPECT_NEAR(D().depositCarry, c.carryAfter, 1e-5f) << c.amount;
        EXPECT_EQ(D().depositIncomeTotal, c.totalAfter) << c.amount;
        EXPECT_EQ(D().deposit, c.amount);   // the deposit itself stays
    }
}

TEST_F(Bank, ADepositDayKeepsTheWorkMoneyAndDepositTrophies) {
    struct SCase { int32_t earned, income; float work, deposit; };
    const SCase cases[] = {{2500, 100, 25.0f, 20.0f}, {10000, 500, 100.0f, 100.0f}, {40000, 900, 100.0f, 100.0f}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.earned);
        pers->ResetData();
        D().totalEarned = c.earned;
        // One below the target, so today's single unit of income brings the income total exactly
        // to c.income.
        D().depositIncomeTotal = c.income - 1;
        Deposit(100.0f, 1.0f);   // one unit of income today
        pers->UpdateBank();
        EXPECT_FLOAT_EQ(D().trophies[11], c.work);
        EXPECT_FLOAT_EQ(D().trophies[21], c.deposit);
    }
    // Without a deposit the trophies are not looked at.
    pers->ResetData();
    D().totalEarned = 10000;
    pers->UpdateBank();
    EXPECT_FLOAT_EQ(D().trophies[11], 0.0f);
}

// The money effect is the one the game loads at its start (a headless core with the game's data).
class BankEffect : public tktest::ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        // The personage and the effects module read the global core, so it is set before anything
        // loads and cleared last in TearDown.
        g_pGameCore = core.get();
        ASSERT_GT(core->GetRender()->GetRenderSetingsManager()->LoadSetingsFromXml(L"Data\\Settings\\BaseSetings.xml", 1),
                  0);
        // Setup stops here if the effects do not load, because every later step dereferences
        // g_ModuleEffects[kFxMoney2].
        ASSERT_EQ(CModuleEffects::Load([] { return 1; }), 1);
        ASSERT_NE(g_ModuleEffects[kFxMoney2], nullptr);
        CVelmo::InitRequirementNames();
        pers = std::make_unique<CPersonage>(core.get(), nullptr);
        g_soaringDigits.Clear();
    }
    void TearDown() override {
        g_soaringDigits.Clear();
        pers.reset();
        g_RequirementIds.clear();
        CModuleEffects::Release();
        g_pGameCore = nullptr;
        ToolkitTest::TearDown();
    }
    std::unique_ptr<CPersonage> pers;
};

// From the start of level 3 (242 in her purse, no deposit) she puts 150 on deposit at half a percent a day
// through the bank's operation.
TEST_F(BankEffect, TheMoneyEffectPlaysOnPayingDaysAtTheBankPanel) {
    Embervane::CParticleEffect* fx = g_ModuleEffects[kFxMoney2];
    // The save must load with no deposit, so the 150 below is the whole deposit the step works
    // from.
    ASSERT_EQ(rwtest::PlayKeptSave(*pers, "playthrough/level03.vlm", 0), 1);
    ASSERT_FLOAT_EQ(pers->Data().deposit, 0.0f);
    // CBankAccount acts on the global personage, so the global is pointed at this test's personage
    // for the operation. It is restored before the assertion, so a failing assert cannot leave it
    // aimed at an object TearDown destroys.
    CPersonage* before = g_pPersonage;
    g_pPersonage = pers.get();
    CBankAccount deposit;
    deposit.m_operation = CBankAccount::kDeposit;
    deposit.m_amount = 150;
    deposit.m_rate = 0.5f;
    const bool paid = deposit.Run().Done();
    g_pPersonage = before;
    ASSERT_TRUE(paid);
    ASSERT_FLOAT_EQ(pers->Data().deposit, 150.0f);
    const qelmath::Vec3 panel(386.0f, 200.0f, 364.0f);
    // Same 0.75-a-day pattern as the 150 at 0.5 percent case: no pay on the first and fifth days.
    for (bool pays : {false, true, true, true, false, true}) {
        // Moving the effect back to the origin each day means the check passes only when this
        // day's step placed it at the panel.
        fx->SetPosition3D(qelmath::Vec3(0.0f, 0.0f, 0.0f));
        pers->UpdateBank();
        EXPECT_EQ(fx->GetPosition3D() == panel, pays);
        fx->Stop(2);
    }
}

TEST_F(Bank, LoanIsPaidOffOnTheFourthDayAndSetsTheNoLoansFlag) {
    Loan(100.0f, 0.0f, 30);
    D().money = 1000;
    // With a zero rate the loan falls by the 30 instalment each day and is expected to stop at 0.
    const float loanPerDay[] = {70.0f, 40.0f, 10.0f, 0.0f};
    for (float expected : loanPerDay) {
        EXPECT_EQ(pers->HasFlagByName(L"HaveNotLoans"), 0);
        pers->UpdateBank();
        EXPECT_EQ(D().loan, expected);
    }
    EXPECT_EQ(D().money, 1000 - 4 * 30);
    EXPECT_EQ(pers->HasFlagByName(L"HaveNotLoans"), 1);
    // Money must stay at 880, because with the loan at zero no instalment is charged.
    pers->UpdateBank();   // nothing owed any more
    EXPECT_EQ(D().money, 1000 - 4 * 30);
}

TEST_F(Bank, LoanInterestIsPaidWholeWithTheInstalment) {
    // 200 × 1.25 % = 2.5 interest. The whole 2 is paid with the 10 instalment, 12 in all, leaving
    // 0.5 carried and a loan of 190.
    Loan(200.0f, 1.25f, 10);   // 2.5 interest a day
    D().money = 100;
    pers->UpdateBank();
    EXPECT_EQ(D().money, 100 - 12);
    EXPECT_EQ(D().loan, 190.0f);
    EXPECT_FLOAT_EQ(D().loanCarry, 0.5f);
    EXPECT_EQ(D().loanLossTotal, 2);
    pers->UpdateBank();   // 190 x 1.25 % = 2.375; carry 2.875
    // The 2.875 carry pays a whole 2 with the instalment, leaving 0.875 and raising the loss total
    // to 4.
    EXPECT_EQ(D().money, 88 - 12);
    EXPECT_NEAR(D().loanCarry, 0.875f, 1e-5f);
    EXPECT_EQ(D().loanLossTotal, 4);
}

TEST_F(Bank, WithoutEnoughMoneyNothingIsPaidAndTheInterestGrows) {
    Loan(100.0f, 2.0f, 30);
    D().money = 31;   // owes 2 + 30
    // 31 is short of the 32 owed, so nothing is paid and the loan stays at 100. The 2 of interest
    // is kept in the carry.
    pers->UpdateBank();
    EXPECT_EQ(D().money, 31);
    EXPECT_EQ(D().loan, 100.0f);
    EXPECT_FLOAT_EQ(D().loanCarry, 2.0f);
    D().money = 34;   // now owes 4 + 30
    // Another 2 of interest makes the carry 4. 34 covers 4 + 30 exactly, so money ends at 0, the
    // loan at 70 and the carry at 0. The flag stays clear while a loan remains.
    pers->UpdateBank();
    EXPECT_EQ(D().money, 0);
    EXPECT_EQ(D().loan, 70.0f);
    EXPECT_FLOAT_EQ(D().loanCarry, 0.0f);
    EXPECT_EQ(D().loanLossTotal, 4);
    EXPECT_EQ(pers->HasFlagByName(L"HaveNotLoans"), 0);
}

TEST_F(Bank, DepositAndLoanRunTheSameDay) {
    Deposit(200.0f, 1.0f);
    Loan(50.0f, 0.0f, 50);
    D().money = 48;   // the deposit's 2 make the instalment affordable
    // The deposit is credited before the loan is charged: 200 × 1 % = 2 brings money to 50,
    // exactly the instalment, which pays off the 50 loan.
    pers->UpdateBank();
    EXPECT_EQ(D().money, 0);
    EXPECT_EQ(D().loan, 0.0f);
    EXPECT_EQ(pers->HasFlagByName(L"HaveNotLoans"), 1);
}

TEST_F(Bank, ExtremeAccountsSaturateTheMoneyInsteadOfWrapping) {
    const int32_t top = std::numeric_limits<int32_t>::max();
    D().money = top - 10;
    // 1e9 at 100 percent adds 1e9 a day, far past the 10 of headroom, so money and the income
    // total must stop at the int32 maximum every day.
    Deposit(1.0e9f, 100.0f);
    for (int day = 0; day < 3; ++day) {
        pers->UpdateBank();
        EXPECT_EQ(D().money, top) << day;
    }
    EXPECT_EQ(D().depositIncomeTotal, top);

    // An instalment and interest past the int range: payment is never negative.
    Loan(3.0e38f, 100.0f, top);
    // With the deposit zeroed, only the loan side acts on this step.
    D().deposit = 0.0f;
    pers->UpdateBank();
    EXPECT_EQ(D().money, 0);
    EXPECT_GE(D().loanLossTotal, 0);
}

TEST_F(Bank, ALoadedSaveHasItsNumbersBroughtBackIntoRange) {
    D().deposit = std::numeric_limits<float>::quiet_NaN();
    D().loan = -std::numeric_limits<float>::infinity();
    D().loanRate = 1.0e30f;
    D().depositCarry = std::numeric_limits<float>::infinity();
    D().trophies[3] = 250.0f;
    D().nightProgress = std::numeric_limits<float>::quiet_NaN();
    D().happiness = 12.5f;
    // Six of the seven values are out of range; happiness at 12.5 counts as in range and must be
    // untouched.
    EXPECT_EQ(CPersonageSaveFile(*pers).ValidateNumbers(), 6);
    EXPECT_EQ(D().deposit, 0.0f);
    EXPECT_EQ(D().loan, 0.0f);
    EXPECT_EQ(D().loanRate, 100.0f);
    EXPECT_EQ(D().depositCarry, 1.0e9f);
    EXPECT_EQ(D().trophies[3], 100.0f);
    EXPECT_EQ(D().nightProgress, 0.0f);
    EXPECT_EQ(D().happiness, 12.5f);
    // A second pass must find nothing, so each corrected value is itself inside its range.
    EXPECT_EQ(CPersonageSaveFile(*pers).ValidateNumbers(), 0);
    EXPECT_TRUE(qelcore::LogHasText(L"Saved deposit[0] is not a usable number; 0.00 is used."));
}

TEST_F(Bank, NoAccountChangesNothing) {
    const SPersonageData before = D();
    pers->UpdateBank();
    // memcmp compares every byte of the record, so the step may not touch any field when neither a
    // deposit nor a loan is set.
    EXPECT_EQ(std::memcmp(&before, &D(), sizeof before), 0);
    EXPECT_TRUE(g_soaringDigits.Digits().empty());
}

} // namespace walk_test
