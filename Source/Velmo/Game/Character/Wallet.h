// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules over the character's money. The sum itself stays the saved record's
// field (its place and width are the save format's); a wallet is a view over it
// and every change to the sum goes through one.
#include <cstdint>

#include "Purchase.h"

class CWallet {
public:
    // What a new game starts with.
    static constexpr int32_t kStartSum = 15;
    // The counters show at most this many units; more is shown as this.
    static constexpr int32_t kShownMax = 9999999;

    explicit CWallet(int32_t& money) : m_money(money) {}

    int32_t Balance() const { return m_money; }
    // The balance is at least the amount. A negative balance (a debt read from
    // a save) affords nothing, not even a free offer.
    bool CanAfford(int64_t amount) const { return amount <= m_money; }
    // Takes the amount when it can be afforded; refuses (nothing taken) when not.
    SPurchase Pay(int32_t amount);
    // Adds the amount (negative takes it away unchecked), held to the int32 range.
    void Earn(int64_t amount);
    // The new game's sum, whatever was there.
    void Start() { m_money = kStartSum; }
    // The sum a counter shows.
    int32_t Shown() const { return Shown(m_money); }
    static int32_t Shown(int32_t money) { return money < kShownMax ? money : kShownMax; }

private:
    int32_t& m_money;
};
