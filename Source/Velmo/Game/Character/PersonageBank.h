// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The character's deposit and loan as the bank runs them each day. A view over
// the record's bank fields; the money itself changes only through the wallet.
struct SPersonageData;
namespace qelgame { class CGameCore; }

class CPersonageBank {
public:
    // core plays the pay-out sound; it may be null.
    CPersonageBank(SPersonageData& data, qelgame::CGameCore* core) : m_d(data), m_core(core) {}

    // The daily step: the deposit pays its interest, the loan takes its
    // interest and one instalment.
    void PassDay();

private:
    SPersonageData& m_d;
    qelgame::CGameCore* m_core;
};
