// SPDX-License-Identifier: GPL-3.0-or-later
// The wallet's rules at their edges: paying the exact balance and one more,
// earning into the int32 ceiling, a balance already below zero, the shown cap.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "Personage.h"
#include "Wallet.h"

namespace {

enum class EOp { Pay, Earn };

// Each row runs one operation on a balance and checks the affordability before it, the balance
// after it, and for Pay the refusal.
struct SMoneyCase {
    const char* what;
    int32_t balance;
    EOp op;
    // The amount is 64-bit, so rows such as earning INT_MAX on INT_MAX can be written without
    // overflowing.
    int64_t amount;
    bool affordable;   // CanAfford(amount) before the operation
    int32_t after;
    ERefusal refusal;   // Pay only
};

// These rows pin the edges: a negative balance affords nothing, not even 0; earning clamps at
// INT_MAX and at INT_MIN; paying a balance exactly is allowed.
const SMoneyCase kMoneyCases[] = {
    {"paying the exact balance leaves nothing", 250, EOp::Pay, 250, true, 0, ERefusal::None},
    {"one more than the balance is refused", 250, EOp::Pay, 251, false, 250, ERefusal::NotEnoughMoney},
    {"a free offer with nothing in hand passes", 0, EOp::Pay, 0, true, 0, ERefusal::None},
    {"a debt affords not even a free offer", -40, EOp::Pay, 0, false, -40, ERefusal::NotEnoughMoney},
    {"a debt is paid off by earning", -40, EOp::Earn, 100, false, 60, ERefusal::None},
    {"earning to exactly the ceiling", INT_MAX - 10, EOp::Earn, 10, true, INT_MAX, ERefusal::None},
    {"earning past the ceiling stops at it", INT_MAX - 10, EOp::Earn, 1000000, true, INT_MAX, ERefusal::None},
    {"earning at the ceiling keeps it", INT_MAX, EOp::Earn, INT_MAX, true, INT_MAX, ERefusal::None},
    {"the whole ceiling can be paid", INT_MAX, EOp::Pay, INT_MAX, true, 0, ERefusal::None},
    {"a negative earning past the floor stops at it", INT_MIN + 5, EOp::Earn, -10, false, INT_MIN, ERefusal::None},
};

TEST(Wallet, PayEarnAndAffordTable) {
    for (const SMoneyCase& c : kMoneyCases) {
        SCOPED_TRACE(c.what);
        // The wallet is built on this int32, and after each row it is checked alongside Balance.
        int32_t money = c.balance;
        CWallet wallet(money);
        EXPECT_EQ(wallet.CanAfford(c.amount), c.affordable);
        if (c.op == EOp::Pay) {
            // Every Pay row's amount fits in int32, so this cast keeps it unchanged.
            const SPurchase result = wallet.Pay(static_cast<int32_t>(c.amount));
            EXPECT_EQ(result.refusal, c.refusal);
            EXPECT_EQ(result.Done(), c.refusal == ERefusal::None);
            // A completed payment reports the full amount as paid.
            EXPECT_EQ(result.paid, result.Done() ? c.amount : 0) << "a refusal pays nothing";
        } else {
            wallet.Earn(c.amount);
        }
        EXPECT_EQ(money, c.after) << "the wallet writes through to the record's field";
        EXPECT_EQ(wallet.Balance(), c.after);
    }
}

TEST(Wallet, CountersShowAtMostTheCap) {
    struct SCase { int32_t money, shown; };
    // The cap is 9999999; negative balances pass through unchanged, and both the instance and the
    // static Shown are checked.
    for (const SCase c : {SCase{0, 0}, SCase{-15, -15}, SCase{9999998, 9999998}, SCase{9999999, 9999999},
                          SCase{10000000, 9999999}, SCase{INT_MAX, 9999999}}) {
        int32_t money = c.money;
        EXPECT_EQ(CWallet(money).Shown(), c.shown) << c.money;
        EXPECT_EQ(CWallet::Shown(c.money), c.shown) << c.money;
    }
}

TEST(Wallet, ANewCharacterStartsWithTheStartSumAndItsWalletIsItsRecord) {
    CPersonage p(nullptr, nullptr);
    p.Data().money = 777;
    // ResetData replaces the preset 777 with kStartSum.
    p.ResetData();
    EXPECT_EQ(p.Data().money, CWallet::kStartSum);
    p.Wallet().Earn(5);
    EXPECT_EQ(p.Data().money, CWallet::kStartSum + 5);
    // One more than the balance is refused, and the balance stays as it was.
    EXPECT_FALSE(p.Wallet().Pay(CWallet::kStartSum + 6).Done());
    EXPECT_EQ(p.Data().money, CWallet::kStartSum + 5);
}

} // namespace
