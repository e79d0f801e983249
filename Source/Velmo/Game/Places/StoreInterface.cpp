// SPDX-License-Identifier: GPL-3.0-or-later
// Building, opening and releasing the furniture store, and putting the
// chosen piece into the cart.
#include "StoreInterface.h"

#include "Carousel.h"
#include "ColorObj.h"
#include "Housewares.h"
#include "Item.h"
#include "Place.h"
#include "Ticket.h"
#include "Velmo.h"
#include "qelcore/Log.h"
#include "qelgame/GUIButton.h"
#include "qelgame/GUILabel.h"
#include "qelgame/GUISlider.h"
#include "qelgame/StaticObject3D.h"

CCarousel* g_pVariantCarousel = nullptr;
std::array<int, kHomeStuffRecords> g_StorePreview = [] {
    std::array<int, kHomeStuffRecords> a{};
    a.fill(-1);
    return a;
}();
int g_StoreFadeStarted = 0;
int g_LastSoundedItemId = -1;

namespace {
constexpr float kTweenSpeeds[CStoreInterface::kTweenCount] = {20.0f, 3.75f, 3.75f, 3.75f, 5.0f,
                                                              4.625f, 4.625f, 4.625f, 3.75f};
constexpr float kCartRest = -34.0f;
} // namespace

CStoreInterface::CStoreInterface(qelgame::CGameCore* core, CPlace* place)
    : CPlaceInterface(core, place), m_cartCarousel(std::make_unique<CCarousel>(core, &m_cartOwner))
{
    m_cartCarousel->m_listKind = 1;
    SetVisible(0);
}

CStoreInterface::~CStoreInterface()
{
    if (m_cartCarousel && g_pVariantCarousel) g_pVariantCarousel = nullptr;
    m_cartCarousel.reset();
}

int CStoreInterface::SliderIndex(float value, int count)
{
    if (count < 2) return 0;
    return std::clamp(static_cast<int>(value * static_cast<float>(count - 1)), 0, count - 1);
}

void CStoreInterface::FindStoreChildren()
{
    auto button = [this](const wchar_t* name) { return GetChildAs<qelgame::CGUIButton>(name); };
    m_moneyToPay = GetChildAs<qelgame::CGUILabel>(L"MoneyToPay");
    m_bPay = button(L"BPay");
    m_bExit = button(L"BExit");
    m_bExit2 = button(L"BExit2");
    m_bUp = button(L"cartBUp");
    m_bDown = button(L"cartBDown");
    m_cartBack = GetChild(L"Cart");
    m_totalToPay = GetChild(L"TotalToPay");
    m_slider = GetChildAs<qelgame::CGUISlider>(L"Slider");
    // The place screen's own names in this layout.
    m_bNext = button(L"BNext");
    m_bPlus = button(L"BPlus");
    m_bMinus = button(L"BMinus");
    m_backBNext = GetChild(L"BackBNext");
    m_panelDownCurved = GetChild(L"PanelDownCurved");
}

void CStoreInterface::LoadForm(qelgame::CGameCore* core)
{
    ReleaseGoods();
    if (qelgame::CGUIForm::Load(kStoreLayoutFile, 1) < 0) {
        qelcore::InitError(L"Load %s", kStoreLayoutFile);
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
    } else {
        FindStoreChildren();
        m_cartPanel = new qelgame::CStaticObject3D(core);
        if (m_cartPanel->LoadModel(L"Vm_loc_magaz_menu_01.QELM", L"panel_korzina_alfa", 9, 0) <= 0) {
            delete m_cartPanel;
            m_cartPanel = nullptr;
        }
        if (m_slider) {
            const float z = std::abs(m_slider->GetPosition3D().z);
            m_sliderRecord = {-400.0f - z, 200.0f - z, -z};
        }
        if (m_bPay) {
            const float x = m_bPay->GetPosition3D().x;
            m_payRecord = {x + 250.0f, x - 30.0f, x};
        }
        if (m_bExit) {
            const float x = m_bExit->GetPosition3D().x;
            m_exitRecord = {x + 250.0f, x - 30.0f, x};
            m_exit2Record = {x + 250.0f, x + 30.0f, x + 65.0f};
        }
        if (m_bNext && m_backBNext) {
            const float z = m_bNext->GetPosition3D().z;
            m_tweens[kNext].SetRange(z - 50.0f, z);
        }
    }
    for (int t = 0; t < kTweenCount; ++t) m_tweens[static_cast<size_t>(t)].SetSpeed(kTweenSpeeds[t]);

    m_owner = SCarouselOwner{};
    m_owner.placeType = PlaceType();
    m_cartOwner = SCarouselOwner{};
    m_cartOwner.placeType = PlaceType();
    m_cartOwner.goods = &m_cart;
    m_cartOwner.totalLabel = m_moneyToPay;
    if (PlaceType() == kFurnitureStore) {
        for (const wchar_t* file : {kGoodsFile, kCartGoodsFile}) {
            CGoodsList list;
            LoadGoods(list, file, std::make_unique<CHousewares>());
            m_goods.push_back(std::move(list));
        }
    }
    std::vector<ICardSubject*> goods;
    if (!m_goods.empty())
        for (const auto& item : m_goods[0]) goods.push_back(item.get());
    m_carousel->Load(CCarousel::kOfferLayout, goods, g_carouselBaseY);
    m_carousel->m_pathStart = -418.0f;
    m_carousel->m_pathEnd = 182.0f;
    // The cart shows no card until a piece is put in.
    m_cartCarousel->Load(kCartTicketFile, {}, kCartRest);
    m_cartCarousel->m_pathStart = kCartRest - 150.0f;
    m_cartCarousel->m_pathEnd = kCartRest + 150.0f;
    m_cartCarousel->m_dragGain = 0.155f;
    m_cartCarousel->m_spacing = 0.25f;

    m_work.Make(core, this);
    SetVisible(0);
}

void CStoreInterface::Open()
{
    CPlaceInterface::Open();
    if (m_backBNext) m_backBNext->SetVisible(0);
    if (m_bNext) m_bNext->SetVisible(0);
    for (CManipulator& t : m_tweens) t.Reset();
    m_tweens[kPanel].Start();
    m_tweens[kGoodsSlide].Start();
    if (m_totalToPay) m_totalToPay->SetVisible(0);
    if (m_moneyToPay) m_moneyToPay->SetVisible(0);
    m_mode = kGoods;
    m_cart.clear();
    EmptyCartCarousel();
    g_StorePreview.fill(-1);
    UpdateOffers(kFurnitureStore);
    g_pVariantCarousel = nullptr;
    g_selectedGoods = SCartEntry{-1, -1, 0, 0.0f, 0.0f};
    g_CartTotal = 0;
    ShowTotal();
    g_StoreFadeStarted = 0;
    m_previewAlpha = 0.0f;
    m_lastSliderIndex = -1;
}

int CStoreInterface::ReleaseGoods()
{
    delete m_cartPanel;
    m_cartPanel = nullptr;
    if (m_cartCarousel) m_cartCarousel = std::make_unique<CCarousel>(m_core, &m_cartOwner);
    m_cartCarousel->m_listKind = 1;
    g_pVariantCarousel = nullptr;
    CPlaceInterface::ReleaseGoods();
    m_moneyToPay = nullptr;
    m_bPay = m_bExit = m_bExit2 = m_bUp = m_bDown = nullptr;
    m_cartBack = m_totalToPay = nullptr;
    m_slider = nullptr;
    return 0;
}

void CStoreInterface::ShowTotal()
{
    if (!m_moneyToPay) return;
    m_moneyToPay->SetText(static_cast<int>(g_CartTotal));
    m_moneyToPay->SetText(CVelmo::FormatBigNumber(m_moneyToPay->GetText()));
}

void CStoreInterface::EmptyCartCarousel()
{
    // The cards point at the cart catalogue's items; the catalogue stays.
    for (CTicket* t : m_cartCarousel->m_listTickets) {
        if (t->m_subject && t->m_subject->CardTicket() == t) t->m_subject->SetCardTicket(nullptr);
        delete t;
    }
    m_cartCarousel->m_listTickets.clear();
    m_cartCarousel->m_drawOrder.clear();
    m_cartCarousel->m_selection = m_cartCarousel->m_current = m_cartCarousel->m_hoveredRank = -1;
}

// One piece per goods type: a second piece of a type replaces the first and its price.
void CStoreInterface::PutSelectedInCart()
{
    if (g_selectedGoods.itemType != -1 && g_selectedGoods.itemId != -1) {
        PlaySound(L"V_Korziny");
        const auto same = std::find_if(m_cart.begin(), m_cart.end(),
                                       [](const SCartEntry& e) { return e.itemType == g_selectedGoods.itemType; });
        if (same != m_cart.end()) {
            g_CartTotal -= same->price;
            auto& cards = m_cartCarousel->m_listTickets;
            for (size_t i = 0; i < cards.size();) {
                CItem* item = ItemOf(cards[i]->m_subject);
                if (item && item->GroupID() == g_selectedGoods.itemType) {
                    if (item->m_ticket == cards[i]) item->m_ticket = nullptr;
                    delete cards[i];
                    cards.erase(cards.begin() + static_cast<std::ptrdiff_t>(i));
                } else {
                    ++i;
                }
            }
            m_cart.erase(same);
        }
        m_cart.push_back(g_selectedGoods);
        if (m_goods.size() > 1)
            for (const auto& item : m_goods[1])
                if (item->ItemID() == g_selectedGoods.itemId) {
                    m_cartCarousel->AddItem(item.get());
                    break;
                }
        g_CartTotal += g_selectedGoods.price;
        m_cartCarousel->m_selection = m_cartCarousel->m_current = m_cartCarousel->m_hoveredRank = -1;
    }
    if (m_tweens[kExit2].GetState() == CManipulator::kAtEnd) m_tweens[kExit2].StartBack();
    m_mode = kBackToGoods;
    ShowTotal();
    g_selectedGoods.itemType = -1;
    g_selectedGoods.itemId = -1;
}

int CStoreInterface::Load(int flags)
{
    CPlaceInterface::Load(flags);
    for (auto& [id, object] : g_StuffObjects) object->LoadParts(flags);
    return 1;
}

int CStoreInterface::UnLoad(int flags)
{
    CPlaceInterface::UnLoad(flags);
    for (auto& [id, object] : g_StuffObjects) object->UnLoadParts(flags);
    return 1;
}
