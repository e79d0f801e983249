// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clothes store's cart: a column of small item cards that slides in at the
// side of the store, the sum to pay, a vertical slider for long lists and the
// checkout button. The store adds what the player picks (one piece per group),
// a click on a card takes it out again, and checkout buys every piece.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "qelgame/GUIForm.h"

namespace qelgame {
class CGUIButton;
class CGUILabel;
class CGUISlider;
class CMouseCursor;
class CStaticObject3D;
class CTriangleObject3D;
} // namespace qelgame
class CCardScroller;
class CItem;
class CPersonage;

// One card of the cart: its click area and icon are owned, the item is not.
struct SCartCard {
    SCartCard() = default;
    ~SCartCard();
    SCartCard(const SCartCard&) = delete;
    SCartCard& operator=(const SCartCard&) = delete;

    qelgame::CTriangleObject3D* trigger = nullptr;
    qelgame::CStaticObject3D* icon = nullptr;   // null when the store had no icon model
    CItem* item = nullptr;
    std::wstring costText;                       // the price as drawn, made once
};

// The sum of the Cost of every card's item.
extern int32_t g_clothesCartTotal;

class CCart : public qelgame::CGUIForm {
public:
    static constexpr const wchar_t* kLayoutFile = L"Data\\Velmo\\XMLs\\CartXMLs\\Cart.xml";
    static constexpr const wchar_t* kTriggerFile = L"Vm_loc_magaz_shmot_menu_01.QELT";
    static constexpr const wchar_t* kModelFile = L"Vm_loc_magaz_shmot_menu_01.QELM";
    // Prices show only for cards inside the list's window.
    static constexpr float kWindowLow = -181.0f;
    static constexpr float kWindowHigh = -45.0f;

    explicit CCart(qelgame::CGameCore* core);
    ~CCart() override;
    CCart(const CCart&) = delete;
    CCart& operator=(const CCart&) = delete;

    // The layout, the card click area and the list mask; the cart ends hidden. 0.
    int LoadForm();
    // A card for the item with a copy of the icon model (none for a null icon).
    void AddCard(const qelgame::CStaticObject3D* icon, CItem* item);
    // Out-of-range indices do nothing.
    void RemoveCard(int index);
    // Takes out the first card whose item has the item's group.
    void RemoveItem(const CItem* item);
    // The scroller's click callback: the clicked card leaves the global cart.
    static void OnCardClicked(int index);
    void Checkout();
    void Show();
    void Reset();
    // The picks are one character's: for another character (or none) the cart starts empty.
    void BelongTo(const CPersonage* character);
    // Every card out, the total 0; no sound.
    void Empty();
    void Close();
    void UpdateSlider();
    void ReleaseEntries();

    int Update(float dt, qelgame::CMouseCursor* cursor) override;
    int Render() override;

    // Called after every checkout click; the clothes store sets it.
    std::function<void()> m_afterCheckout;

    const std::vector<std::unique_ptr<SCartCard>>& Entries() const { return m_entries; }
    CCardScroller* Scroller() const { return m_scroller.get(); }
    qelgame::CGUISlider* Slider() const { return m_slider; }
    qelgame::CGUIButton* CheckoutButton() const { return m_checkout; }
    qelgame::CGUILabel* CostLabel() const { return m_costLabel; }
    qelgame::CGUILabel* SumLabel() const { return m_sumLabel; }
    // How many prices the last Render drew.
    int PricesDrawn() const { return m_pricesDrawn; }

private:
    void FindChildren();
    void PlaceControls();
    void RenderList();

    qelgame::CGUIBaseObject* m_back = nullptr;
    qelgame::CGUILabel* m_totalLabel = nullptr;
    qelgame::CGUIBaseObject* m_listBack = nullptr;
    qelgame::CGUISlider* m_slider = nullptr;
    qelgame::CGUIButton* m_checkout = nullptr;
    qelgame::CGUILabel* m_costLabel = nullptr;
    qelgame::CGUILabel* m_sumLabel = nullptr;
    std::unique_ptr<CCardScroller> m_scroller;
    std::unique_ptr<qelgame::CTriangleObject3D> m_triggerTemplate;
    std::unique_ptr<qelgame::CStaticObject3D> m_mask;
    std::vector<std::unique_ptr<SCartCard>> m_entries;
    uint64_t m_owner = 0;   // the serial of the character whose picks these are; 0 for none
    int m_shownTotal = -1;
    bool m_checkoutClicked = false;   // this frame, by the checkout button's handler
    int m_pricesDrawn = 0;
};
