// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a buy or bank operation did with the character's money, so that the
// screen showing it reads the answer instead of looking at the money again.
#include <cstdint>

enum class ERefusal {
    None,             // done
    NotEnoughMoney,   // the price is more than the wallet holds
    DayTimeIsOver,    // the hours asked for are not left in the day
    NoCharacter,      // nobody to pay
    NothingToDo,      // no loan to repay, no deposit to take, nothing pending
    SecondLoan,       // one loan at a time
};

struct SPurchase {
    // What left the wallet; negative when the operation paid the character
    // (a loan, a withdrawal). 0 on a refusal.
    int32_t paid = 0;
    ERefusal refusal = ERefusal::None;

    bool Done() const { return refusal == ERefusal::None; }
    static SPurchase Refused(ERefusal why) { return SPurchase{0, why}; }
    static SPurchase Paid(int32_t amount) { return SPurchase{amount, ERefusal::None}; }
};
