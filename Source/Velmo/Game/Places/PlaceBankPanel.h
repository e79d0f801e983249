// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bank's deposit panel on the bank's place screen: the deposit and a day's
// interest on two plates, and the button that withdraws the whole deposit.
#include "qelgame/GUIForm.h"

namespace qelgame {
class CGUIButton;
class CGUILabel;
class CMouseCursor;
} // namespace qelgame

class CPlaceBankPanel {
public:
    // Finds the panel's widgets in the place screen's layout; null where it has none.
    void FindIn(const qelgame::CGUIForm& screen);
    // Binds the withdrawal, once the layout loaded.
    void BindIn(qelgame::CGUIForm& screen);
    void Update(float dt, qelgame::CMouseCursor* cursor);
    void Render();

private:
    void UpdateTexts();
    void Withdraw();

    qelgame::CGUIBaseObject* m_substrate0 = nullptr;
    qelgame::CGUIBaseObject* m_substrate1 = nullptr;
    qelgame::CGUILabel* m_deposit = nullptr;
    qelgame::CGUILabel* m_interest = nullptr;
    qelgame::CGUIButton* m_bWithdrawal = nullptr;
    // What the labels show, so their texts are set only on a change.
    int m_shownDeposit = -1;
    float m_shownInterest = -1.0f;
};
