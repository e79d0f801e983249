// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The furniture store's screen: a carousel of goods (groups of variants), a
// colour step for the chosen variant, a cart of one piece per goods type shown
// in a list beside the preview room (CStoreCart; CStorePreviewRoom, the pieces
// standing among what the character owns), its modes and slides, and paying for
// the whole cart at once with 30 % back for each piece a new one replaces.
#include <array>
#include <memory>
#include <vector>

#include "Manipulator.h"
#include "PersonageData.h"
#include "PlaceInterface.h"
#include "Purchase.h"
#include "StoreCart.h"
#include "StorePreviewRoom.h"

namespace qelgame {
class CGUISlider;
class CStaticObject3D;
} // namespace qelgame

// The variant carousel of the chosen group (not owned); null when none.
extern CCarousel* g_pVariantCarousel;
// The preview: item id by goods type (-1 none); rebuilt every frame, emptied by the drawing.
extern std::array<int, kHomeStuffRecords> g_StorePreview;
extern int g_StoreFadeStarted;
extern int g_LastSoundedItemId;

class CStoreInterface : public CPlaceInterface {
public:
    static constexpr const wchar_t* kStoreLayoutFile = L"Data\\Velmo\\XMLs\\StoreInterface.xml";
    static constexpr const wchar_t* kGoodsFile = L"Data\\Velmo\\XMLs\\Stuff\\FurnitureStore.xml";
    static constexpr const wchar_t* kCartGoodsFile = L"Data\\Velmo\\XMLs\\CartXMLs\\FurnitureStoreCart.xml";
    static constexpr const wchar_t* kCartTicketFile = L"Data\\Velmo\\XMLs\\CartTicket.xml";
    static constexpr int kFurnitureStore = 18;
    enum EMode { kBackToGoods = 0, kGoods = 1, kToVariants = 2, kVariants = 3, kToColour = 4, kColour = 5 };
    // The nine slides: next button, goods, lower panel, cart, total, pay, exit, second exit, variants.
    enum ETween { kNext, kGoodsSlide, kPanel, kCart, kTotal, kPay, kExit, kExit2, kVariantsSlide, kTweenCount };

    CStoreInterface(qelgame::CGameCore* core, CPlace* place);
    ~CStoreInterface() override;

    void LoadForm(qelgame::CGameCore* core) override;
    void Open() override;
    int ReleaseGoods() override;
    void PutSelectedInCart();

    using CPlaceInterface::Load;
    int Load(int flags) override;
    int UnLoad(int flags) override;
    int Update(float dt, qelgame::CMouseCursor* cursor) override;
    int Render() override;

    int Mode() const { return m_mode; }
    int ReturnMode() const { return m_returnMode; }
    float PreviewAlpha() const { return m_room.Alpha(); }
    const std::vector<SCartEntry>& Cart() const { return m_cart.Entries(); }
    CCarousel* CartCarousel() const { return m_cart.Carousel(); }
    const CManipulator& Tween(ETween t) const { return m_tweens[t]; }
    // The cart card the slider value shows: index v x (n - 1), truncated; 0 for one card.
    static int SliderIndex(float value, int count) { return CStoreCart::SliderIndex(value, count); }

    // The pay button: buys the whole cart, records the pieces and sells back the
    // ones they replace; what was paid, or why nothing was.
    SPurchase Pay();

private:
    // The buttons whose clicks wait for their turn in Update, bit by bit.
    enum EStoreClick : unsigned {
        kStoreUp = 1u, kStoreDown = 2u, kStorePlus = 4u, kStoreMinus = 8u,
        kStorePay = 16u, kStoreExit = 32u, kStoreExit2 = 64u, kStoreNext = 128u
    };

    void FindStoreChildren();
    void BindStoreButtons();
    bool Took(EStoreClick click) const { return (m_storeClicks & click) != 0; }
    void ShowTotal();
    // Back to the goods, the next button reads "Next" again (the colourless variants read "OK").
    void ShowNextCaption();
    void HandleFirstButtons();
    void StepSlider(float direction);
    void StepCarousel(CCarousel* carousel, int delta);
    void HandleExits();
    void HandleNext();
    void Select(const CItem& item);
    void ClearSelection(bool resetColour);
    void FollowTweens();
    void StepMode();
    void StepGoodsMode();
    void StepToVariants();
    void StepToColour();
    void OpenColourStep();
    void RecordPiece(const SCartEntry& entry);
    void SellBack(int goodsType, int ownedType);

    CStoreCart m_cart;
    CStorePreviewRoom m_room;
    int m_mode = kGoods;
    int m_returnMode = 0;
    unsigned m_storeClicks = 0;   // EStoreClick bits of this frame
    std::array<CManipulator, kTweenCount> m_tweens;
    qelgame::CGUILabel* m_moneyToPay = nullptr;
    float m_moneyLayoutZ = 0.0f;   // the sum's height in the layout (its plate's models carry theirs in the mesh)
    qelgame::CGUIButton *m_bPay = nullptr, *m_bExit = nullptr, *m_bExit2 = nullptr;
    qelgame::CGUIButton *m_bUp = nullptr, *m_bDown = nullptr;
    qelgame::CGUIBaseObject *m_cartBack = nullptr, *m_totalToPay = nullptr;
    qelgame::CGUISlider* m_slider = nullptr;
    qelgame::CStaticObject3D* m_cartPanel = nullptr;
    std::array<float, 3> m_sliderRecord{}, m_payRecord{}, m_exitRecord{}, m_exit2Record{};
};
