// SPDX-License-Identifier: GPL-3.0-or-later
// Bank operations: loans, deposits, withdrawals and repayments.
#include <cstring>

#include "BankAccount.h"
#include "KindsFixture.h"

namespace {

using kinds1_test::KindsTest;

class BankTest : public KindsTest {
protected:
    // Builds an operation from its code, amount, rate and daily loan payment. Rate and payment
    // default to 0 for operations that do not need them.
    std::unique_ptr<CBankAccount> Op(int operation, int amount, float rate = 0.0f, int dayPayment = 0) {
        auto op = std::make_unique<CBankAccount>();
        op->m_operation = operation;
        op->m_amount = amount;
        op->m_rate = rate;
        op->m_loanDayPayment = dayPayment;
        return op;
    }
    // Takes the operation by value, so it is destroyed when Run returns. It is attached with the
    // given card state (available by default) and used exactly once.
    int Run(std::unique_ptr<CBankAccount> op, int state = kTicketAvailable) {
        Attach(*op, state);
        return op->Use();
    }
};

// From the start of level 3: no loan, no deposit.
constexpr const char* kBankSave = "playthrough/level03.vlm";

TEST_F(BankTest, LoanIsGrantedOnceUntilRepaid) {
    // Every step below is measured against the level 3 save, which holds no loan.
    ASSERT_NO_FATAL_FAILURE(PlaySave(kBankSave));
    ASSERT_FLOAT_EQ(saved.loan, 0.0f);
    // A loan of 500 at rate 2 with an instalment of 50: the record keeps all three, money rises by
    // 500, and the no-loans flag goes.
    ASSERT_EQ(Run(Op(CBankAccount::kLoan, 500, 2.0f, 50)), 1);
    EXPECT_EQ(Data().money, saved.money + 500);
    EXPECT_FLOAT_EQ(Data().loan, 500.0f);
    EXPECT_FLOAT_EQ(Data().loanRate, 2.0f);
    EXPECT_EQ(Data().loanInstalment, 50);
    EXPECT_FALSE(Has(L"HaveNotLoans"));
    EXPECT_TRUE(Has(L"GetCredit"));
    EXPECT_TRUE(Has(L"SubTaskGetLoanForByAppartmentInHotel"));
    EXPECT_TRUE(Playing(L"Pol_deneg"));
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"YouJustGotLoan"});

    ClearReports();
    const SPersonageData before = Data();
    // A second loan while one is open is refused through Use with 0, no box and a byte-identical
    // record.
    EXPECT_EQ(Run(Op(CBankAccount::kLoan, 500)), 0) << "a second loan is refused quietly";
    EXPECT_EQ(std::memcmp(&before, &Data(), sizeof before), 0);
    EXPECT_TRUE(Boxes().empty());

    // Amount 0 is passed for a repayment, which takes the whole loan from her money. After
    // borrowing 500 and repaying 500, money is back to the saved value.
    ASSERT_EQ(Run(Op(CBankAccount::kRepay, 0)), 1);
    EXPECT_EQ(Data().money, saved.money);
    EXPECT_FLOAT_EQ(Data().loan, 0.0f);
    EXPECT_TRUE(Has(L"HaveNotLoans"));
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"YouAreRepayLoan"});

    ClearReports();
    // Once the loan is repaid a new one is granted, and it clears the no-loans flag that the
    // repayment set.
    ASSERT_EQ(Run(Op(CBankAccount::kLoan, 300)), 1);
    EXPECT_EQ(Data().money, saved.money + 300);
    EXPECT_FALSE(Has(L"HaveNotLoans")) << "the repaid loan's flag goes with the next loan";
}

TEST_F(BankTest, OperationsThatDoNotApplyChangeNothing) {
    // Each row describes a bank operation that Use accepts with 1 but that must leave the record
    // untouched. Only the over-money deposit shows a box.
    struct SIdleBankRow {
        const char* what;
        bool loanThenDeposit;   // a loan of 100, then all but 99 of her money on deposit
        int operation;
        int amountOverMoney;    // the operation's amount: her money and this much more
        std::vector<std::wstring> boxes;
    };
    const SIdleBankRow cases[] = {
        {"repay with too little money", true, CBankAccount::kRepay, 0, {}},
        {"repay without a loan", false, CBankAccount::kRepay, 0, {}},
        {"withdraw without a deposit", false, CBankAccount::kWithdrawal, 0, {}},
        {"deposit beyond the money", false, CBankAccount::kDeposit, 1, {L"NotEnoughMoneyForDepositOpen"}},
    };
    for (const SIdleBankRow& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(PlaySave(kBankSave));
        if (c.loanThenDeposit) {
            ASSERT_EQ(Run(Op(CBankAccount::kLoan, 100)), 1);
            // A loan of 100, then all but 99 deposited: 99 in hand against a debt of 100 makes the
            // repayment one short.
            ASSERT_EQ(Run(Op(CBankAccount::kDeposit, Data().money - 99)), 1);
            ASSERT_EQ(Data().money, 99);
            ASSERT_FLOAT_EQ(Data().loan, 100.0f);
        }
        ClearReports();
        const SPersonageData before = Data();
        // The amount is her money plus amountOverMoney, so the deposit row asks for one unit more
        // than she holds.
        EXPECT_EQ(Run(Op(c.operation, Data().money + c.amountOverMoney)), 1);
        EXPECT_EQ(std::memcmp(&before, &Data(), sizeof before), 0);
        EXPECT_EQ(Boxes(), c.boxes);
    }
}

TEST_F(BankTest, DepositOpensThenTopsUpAndKeepsTheBestRate) {
    ASSERT_NO_FATAL_FAILURE(PlaySave(kBankSave));
    ASSERT_FLOAT_EQ(saved.deposit, 0.0f);
    ASSERT_FALSE(Has(L"SubTaskOpenDeposit"));
    // Opens a deposit of 120 at rate 1.5. The next deposit of 80 at 0.5 only tops it up, giving
    // 200 at the kept rate of 1.5.
    ASSERT_EQ(Run(Op(CBankAccount::kDeposit, 120, 1.5f)), 1);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"YouJustOpenDeposit"});
    EXPECT_TRUE(Has(L"SubTaskOpenDeposit"));
    ClearReports();
    // The flag is removed so that the check after the top-up shows that topping up does not set it
    // again.
    personage->RemoveFlagByName(L"SubTaskOpenDeposit");
    ASSERT_EQ(Run(Op(CBankAccount::kDeposit, 80, 0.5f)), 1);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"YouJustReplenishAccount"});
    EXPECT_FALSE(Has(L"SubTaskOpenDeposit"));
    EXPECT_EQ(Data().money, saved.money - 200);
    EXPECT_FLOAT_EQ(Data().deposit, 200.0f);
    EXPECT_FLOAT_EQ(Data().depositRate, 1.5f);

    ClearReports();
    // A withdrawal with amount 0 takes the whole deposit back into her money. The stored rate is
    // left as it was.
    ASSERT_EQ(Run(Op(CBankAccount::kWithdrawal, 0)), 1);
    EXPECT_EQ(Data().money, saved.money);
    EXPECT_FLOAT_EQ(Data().deposit, 0.0f);
    EXPECT_FLOAT_EQ(Data().depositRate, 1.5f) << "the rate stays";
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"YouAreWithdrawalDeposit"});
}

// The money for the deposit is lent by the bank.
TEST_F(BankTest, AHundredThousandOnDepositIsTheMillionFlag) {
    struct SCase { int amount; bool flag; };
    // 99999 and 100000 sit on either side of the threshold at which the flag is set. The loan of
    // 200000 before each deposit funds both amounts from the same save.
    for (const SCase& c : {SCase{99999, false}, SCase{100000, true}}) {
        ASSERT_NO_FATAL_FAILURE(PlaySave(kBankSave));
        ASSERT_EQ(Run(Op(CBankAccount::kLoan, 200000)), 1);
        ASSERT_EQ(Run(Op(CBankAccount::kDeposit, c.amount)), 1);
        EXPECT_FLOAT_EQ(Data().deposit, static_cast<float>(c.amount));
        EXPECT_EQ(Has(L"OneMillionDollars"), c.flag) << c.amount;
    }
}

// Loans that bring her money to one short of ten thousand, then to ten thousand.
TEST_F(BankTest, TenThousandInHandAfterALoanOrWithdrawalIsTheTrophy) {
    ASSERT_NO_FATAL_FAILURE(PlaySave(kBankSave));
    ASSERT_LT(saved.money, 9999);
    // The loan brings her money to exactly 9999, one short, so no trophy is given.
    ASSERT_EQ(Run(Op(CBankAccount::kLoan, 9999 - saved.money)), 1);
    EXPECT_TRUE(trophies.empty());
    ASSERT_EQ(Run(Op(CBankAccount::kRepay, 0)), 1);
    // After repaying, a loan to exactly 10000 gives trophy 11 at 100, so the threshold is
    // inclusive.
    ASSERT_EQ(Run(Op(CBankAccount::kLoan, 10000 - saved.money)), 1);
    EXPECT_EQ(trophies, (std::vector<std::pair<int, float>>{{11, 100.0f}}));
}

// The answer of each operation on the record it is given (a debt read from a save, a loan's part of a
// unit from days of interest): a model test of the operation itself.
TEST_F(BankTest, EachOperationAnswersWhatItMovedOrWhyNot) {
    // Each row sets money, loan and deposit straight on the record and states the refusal and the
    // amount paid. The expected money is money - paid, so a loan paying -500 adds 500 and every
    // refusal leaves money alone.
    struct SCase {
        const char* what;
        int operation, amount, money;
        float loan, deposit;
        ERefusal refusal;
        int paid;   // negative: the character was paid
    };
    // Repaying is refused when money falls short of the loan even by a fraction: 70 in hand
    // against 70.5 is not enough. A deposit is refused from a negative balance even for amount 0.
    const SCase cases[] = {
        {"deposit of the whole balance", CBankAccount::kDeposit, 300, 300, 0.0f, 0.0f, ERefusal::None, 300},
        {"deposit one beyond the balance", CBankAccount::kDeposit, 301, 300, 0.0f, 0.0f, ERefusal::NotEnoughMoney, 0},
        {"deposit from a debt", CBankAccount::kDeposit, 0, -5, 0.0f, 0.0f, ERefusal::NotEnoughMoney, 0},
        {"loan", CBankAccount::kLoan, 500, 20, 0.0f, 0.0f, ERefusal::None, -500},
        {"second loan", CBankAccount::kLoan, 500, 20, 70.0f, 0.0f, ERefusal::SecondLoan, 0},
        {"repay with the exact loan in hand", CBankAccount::kRepay, 0, 70, 70.0f, 0.0f, ERefusal::None, 70},
        {"repay one short", CBankAccount::kRepay, 0, 69, 70.0f, 0.0f, ERefusal::NotEnoughMoney, 0},
        {"repay a part of a unit short", CBankAccount::kRepay, 0, 70, 70.5f, 0.0f, ERefusal::NotEnoughMoney, 0},
        {"repay without a loan", CBankAccount::kRepay, 0, 70, 0.0f, 0.0f, ERefusal::NothingToDo, 0},
        {"withdraw", CBankAccount::kWithdrawal, 0, 10, 0.0f, 250.0f, ERefusal::None, -250},
        {"withdraw without a deposit", CBankAccount::kWithdrawal, 0, 10, 0.0f, 0.0f, ERefusal::NothingToDo, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        Data().money = c.money;
        Data().loan = c.loan;
        Data().deposit = c.deposit;
        // Run is called on the operation directly, with no card attached. It answers with an
        // SPurchase holding the refusal and what was paid, instead of showing boxes.
        const SPurchase done = Op(c.operation, c.amount)->Run();
        EXPECT_EQ(done.refusal, c.refusal);
        EXPECT_EQ(done.paid, c.paid);
        EXPECT_EQ(Data().money, c.money - c.paid);
    }
}

TEST_F(BankTest, CardRefusalsComeFirst) {
    struct SCase { int state, result; std::vector<std::wstring> boxes; };
    // An owned card returns 0 with the already-acquired box, and an unqualified card returns 1
    // with no box. Neither touches the record, which here is the fixture's own and not a loaded
    // save.
    for (const SCase& c : {SCase{kTicketOwned, 0, {L"YouAlreadyAcquiredThisItem"}}, SCase{kTicketUnqualified, 1, {}}}) {
        ClearReports();
        const SPersonageData before = Data();
        EXPECT_EQ(Run(Op(CBankAccount::kLoan, 500), c.state), c.result);
        EXPECT_EQ(std::memcmp(&before, &Data(), sizeof before), 0);
        EXPECT_EQ(Boxes(), c.boxes);
    }
}

TEST_F(BankTest, KeysChooseTheOperationTheLaterOneWinning) {
    struct SCase { const char* keys; int operation; int dayPayment; };
    // The rows fit a fixed precedence rather than attribute order: Withdrawal over Repay, Repay
    // over Deposit, Deposit over Loan. So Repay, Withdrawal, Loan gives Withdrawal, and with no
    // key the operation is a loan. LoanDayPayment is kept only when the result is a loan.
    const SCase cases[] = {
        {"Loan=\"\" LoanDayPayment=\"7\"", CBankAccount::kLoan, 7},
        {"Deposit=\"\" LoanDayPayment=\"7\"", CBankAccount::kDeposit, 0},
        {"Loan=\"\" Deposit=\"\"", CBankAccount::kDeposit, 0},
        {"Deposit=\"\" Repay=\"\"", CBankAccount::kRepay, 0},
        {"Repay=\"\" Withdrawal=\"\" Loan=\"\"", CBankAccount::kWithdrawal, 0},
        {"", CBankAccount::kLoan, 0},
    };
    for (const SCase& c : cases) {
        qelxml::CXmlDocument doc;
        // Each row's keys are spliced into one element whose amount of 250 and rate of 1.25 must
        // load unchanged whatever operation is chosen.
        ASSERT_TRUE(doc.Parse(std::string("<Op AMOUNT=\"250\" rate=\"1.25\" ") + c.keys + "/>"));
        CBankAccount op;
        ASSERT_EQ(op.Load(doc.Root(), core.get()), 1);
        EXPECT_EQ(op.m_operation, c.operation) << c.keys;
        EXPECT_EQ(op.m_loanDayPayment, c.dayPayment) << c.keys;
        EXPECT_EQ(op.m_amount, 250);
        EXPECT_FLOAT_EQ(op.m_rate, 1.25f);
        EXPECT_EQ(op.Kind(), kItemBankAccount);
    }
}

} // namespace
