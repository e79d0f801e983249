// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The buy-a-home dialog of a home place that is not the character's home: a
// small room in that home's colours, its title and price, buy and exit. A
// confirmed purchase pays, writes the home's walls, window, plinth and
// fireplace into the character, sets the housing flags and reopens the place
// through the curtain as the character's new home.
#include <array>

#include "CurtainTarget.h"
#include "Purchase.h"
#include "qelgame/GUIForm.h"

namespace qelgame {
class CGUIButton;
class CMouseCursor;
class CStaticObject3D;
} // namespace qelgame
class CPlace;

class CBuyAppartmentWin : public qelgame::CGUIForm, public TCurtainHooks<CBuyAppartmentWin> {
public:
    static constexpr const wchar_t* kLayoutFile = L"Data\\Velmo\\XMLs\\BuyAppartmentWin.xml";
    static constexpr const wchar_t* kRoomFile = L"Velmo_komnata.QELM";
    enum EPart { kWallpaper, kWalls, kFloor, kWindow, kPlinth, kFireplace, kPartCount };
    // The furnishing records a home writes.
    static constexpr int kWallRecord = 9, kWindowRecord = 10, kPlinthRecord = 11, kFireplaceRecord = 21;

    CBuyAppartmentWin(qelgame::CGameCore* core, CPlace* place);
    ~CBuyAppartmentWin() override;
    CBuyAppartmentWin(const CBuyAppartmentWin&) = delete;
    CBuyAppartmentWin& operator=(const CBuyAppartmentWin&) = delete;

    void LoadForm();
    void Show();
    void Hide();
    int IsClosed() const { return m_closed; }
    void Release(int flags = 0) override;

    using qelgame::CGUIForm::Load;
    int Load(int flags) override;
    int UnLoad(int flags) override;
    int Update(float dt, qelgame::CMouseCursor* cursor) override;
    int Render() override;

    // The message box's confirm: buys the chosen home; always clears the pending purchase.
    static void OnBuyConfirmed() { BuyChosenHome(); }
    // Buys the chosen home; what was paid, or why nothing was.
    static SPurchase BuyChosenHome();
    static int ChosenHome() { return s_chosenHome; }
    static int Price(int home);   // 500, 1500, 5000; 0 outside 1..3
    CPlace* Place() const { return m_place; }

private:
    void FindChildren();
    void AskToBuy();
    void LeaveToMap();
    void RenderOffer(int home);

    CPlace* m_place;
    int m_closed = 1;
    std::array<qelgame::CStaticObject3D*, kPartCount> m_roomParts{};
    qelgame::CGUIBaseObject *m_sky = nullptr, *m_wall = nullptr, *m_wall2 = nullptr, *m_wall3 = nullptr;
    qelgame::CGUIBaseObject *m_window = nullptr, *m_plinth = nullptr, *m_fireplaceBack = nullptr;
    qelgame::CGUIBaseObject *m_back = nullptr, *m_backSmall = nullptr, *m_icon = nullptr;
    qelgame::CGUIButton *m_bBuy = nullptr, *m_bExit = nullptr;
    std::array<qelgame::CGUIBaseObject*, 3> m_titles{};
    std::array<qelgame::CGUIBaseObject*, 3> m_prices{};

    static int s_chosenHome;
    static CPlace* s_pendingPlace;
};
