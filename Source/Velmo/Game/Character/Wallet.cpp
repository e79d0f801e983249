// SPDX-License-Identifier: GPL-3.0-or-later
#include "Wallet.h"

#include "qelmath/Saturate.h"

// The amount is negated in 64 bits, so even the lowest int32 amount cannot overflow, and Earn
// holds the result to range.
SPurchase CWallet::Pay(int32_t amount) {
    if (!CanAfford(amount)) return SPurchase::Refused(ERefusal::NotEnoughMoney);
    Earn(-static_cast<int64_t>(amount));
    return SPurchase::Paid(amount);
}

void CWallet::Earn(int64_t amount) { m_money = qelmath::SaturatingAdd(m_money, amount); }
