// SPDX-License-Identifier: GPL-3.0-or-later
// The furniture store: building, opening and releasing it, the frame with its
// buttons and slides, the modes, putting the chosen piece into the cart,
// paying for the cart and drawing.
#include "StoreInterface.h"

#include <algorithm>

#include "ApplyBezierTween.h"
#include "Article.h"
#include "Blind.h"
#include "Carousel.h"
#include "ColorObj.h"
#include "ColorWinMoreFlex.h"
#include "CurveMan.h"
#include "Housewares.h"
#include "Item.h"
#include "MessageBoxQueue.h"
#include "OfferSteps.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "Place.h"
#include "Ticket.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelcore/Log.h"
#include "qelcore/RenderSystem.h"
#include "qelgame/GUIButton.h"
#include "qelgame/GUILabel.h"
#include "qelgame/GUISlider.h"
#include "qelgame/GameCore.h"
#include "qelgame/StaticObject3D.h"

// The variant list of the piece being browsed. It points into that item's own carousel, and Open,
// ReleaseGoods and the destructor all set it back to null.
CCarousel* g_pVariantCarousel = nullptr;
std::array<int, kHomeStuffRecords> g_StorePreview = [] {
    std::array<int, kHomeStuffRecords> a{};
    // -1 in every record, as Open sets it again on each visit.
    a.fill(-1);
    return a;
}();
// Set once a card is selected or Next is pressed, and cleared by Open.
int g_StoreFadeStarted = 0;
int g_LastSoundedItemId = -1;

namespace {

// One speed per tween, in ETween order; LoadForm applies them.
constexpr float kTweenSpeeds[CStoreInterface::kTweenCount] = {20.0f, 3.75f, 3.75f, 3.75f, 5.0f,
                                                              4.625f, 4.625f, 4.625f, 3.75f};
constexpr float kCartPanelDepth = 250.0f;
// kSlideA moves the goods panel and both card rows, kSlideB the cart's parts and cards, and
// kSlideC the total plate and its label.
constexpr TweenRecord kSlideA{-600.0f, 150.0f, 0.0f};
constexpr TweenRecord kSlideB{-400.0f, 200.0f, 0.0f};
constexpr TweenRecord kSlideC{80.0f, -40.0f, 0.0f};
constexpr int kColourlessTypes[] = {40, 12};   // flowers and pictures take no colour
constexpr int kDivans = 22, kCabinets = 16;
constexpr int kFiveItemsLevel = 17;
// A hovered card's hint: right of the cart's column, above the next and pay buttons.
constexpr float kHintX = 170.0f, kHintZ = -20.0f;

bool Colourless(int type) { return std::find(std::begin(kColourlessTypes), std::end(kColourlessTypes), type) != std::end(kColourlessTypes); }

// An item that is not an article goes in with price, happiness and relaxation bonus all 0.
SCartEntry EntryOf(const CItem& item)
{
    SCartEntry e{item.GroupID(), item.ItemID(), 0, 0.0f, 0.0f};
    if (const auto* a = dynamic_cast<const CArticle*>(&item)) {
        e.price = a->m_cost;
        e.happiness = a->m_happiness;
        e.relaxationBonus = a->m_relaxationBonus;
    }
    return e;
}

// The character's owned-item type of a goods type; -1 for a type that keeps none.
int OwnedType(int goodsType)
{
    // Searched in order; a type not listed, such as 18, gives -1, and RecordPiece then sells
    // nothing back.
    static constexpr std::pair<int, int> kMap[] = {{12, 13}, {13, 16}, {14, 15}, {15, 14}, {16, 17}, {17, 18}, {20, 21},
                                                   {21, 22}, {22, 20}, {23, 23}, {25, 24}, {27, 19}, {40, 25}};
    for (auto [goods, owned] : kMap)
        if (goods == goodsType) return owned;
    return -1;
}

bool Idle(const CManipulator& m) { return m.GetState() == CManipulator::kIdle; }
bool AtEnd(const CManipulator& m) { return m.GetState() == CManipulator::kAtEnd; }
// Start acts only when idle and Back only at the end, so calling them every frame never restarts a
// tween that is already moving.
void Start(CManipulator& m) { if (Idle(m)) m.Start(); }
void Back(CManipulator& m) { if (AtEnd(m)) m.StartBack(); }

// The colour window is closed while its main slide-in curve is idle.
bool ColourWindowClosed()
{
    const CCurveMan* curve = g_pColorWinMoreFlex ? g_pColorWinMoreFlex->GetCurve(CColorWinMoreFlex::kMain) : nullptr;
    // A missing window or curve counts as closed.
    return !curve || curve->GetState() == CCurveMan::kIdle;
}

} // namespace

CStoreInterface::CStoreInterface(qelgame::CGameCore* core, CPlace* place) : CPlaceInterface(core, place), m_cart(core)
{
    // The store starts hidden.
    SetVisible(0);
}

CStoreInterface::~CStoreInterface()
{
    // So the global no longer points into this store's items.
    g_pVariantCarousel = nullptr;
}

// --- Building, opening, releasing ---

void CStoreInterface::FindStoreChildren()
{
    auto button = [this](const wchar_t* name) { return GetChildAs<qelgame::CGUIButton>(name); };
    m_moneyToPay = GetChildAs<qelgame::CGUILabel>(L"MoneyToPay");
    // The label stands where its layout puts it, on the TOTAL plate; its slide moves it from there.
    m_moneyLayoutZ = m_moneyToPay ? m_moneyToPay->GetPosition3D().z : 0.0f;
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

// The clicks wait for their turn in Update: after the cart slider and the carousels
// took the frame, in the order the buttons were asked before.
void CStoreInterface::BindStoreButtons()
{
    static constexpr std::pair<const wchar_t*, EStoreClick> kRequests[] = {
        {L"cartBUp", kStoreUp}, {L"cartBDown", kStoreDown}, {L"BPlus", kStorePlus}, {L"BMinus", kStoreMinus},
        {L"BPay", kStorePay},   {L"BExit", kStoreExit},     {L"BExit2", kStoreExit2}, {L"BNext", kStoreNext}};
    // Each button sets its own bit. Update clears the bits at the start of the frame, and the
    // Handle methods read them after the form's update.
    for (const auto& [name, click] : kRequests) BindClick(name, [this, bit = click] { m_storeClicks |= bit; });
}

void CStoreInterface::LoadForm(qelgame::CGameCore* core)
{
    // A reload first drops the previous cart panel, cart cards and child pointers.
    ReleaseGoods();
    // On a failed load the child pointers stay null, and every user tests them. The tweens,
    // offers, cart and work windows are still set up below.
    if (qelgame::CGUIForm::Load(kStoreLayoutFile, 1) < 0) {
        qelcore::InitError(L"Load %s", kStoreLayoutFile);
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
    } else {
        FindStoreChildren();
        BindStoreButtons();
        m_cartPanel = new qelgame::CStaticObject3D(core);
        // If the model fails to load, no panel is kept, and Render skips it.
        if (m_cartPanel->LoadModel(L"Vm_loc_magaz_menu_01.QELM", L"panel_korzina_alfa", 9, 0) <= 0) {
            delete m_cartPanel;
            m_cartPanel = nullptr;
        }
        if (m_slider) {
            const float z = std::abs(m_slider->GetPosition3D().z);
            // Built from the slider's layout depth: at z = -300 the record is {-700, -100, -300}.
            m_sliderRecord = {-400.0f - z, 200.0f - z, -z};
        }
        if (m_bPay) {
            const float x = m_bPay->GetPosition3D().x;
            // Built from the button's layout x: at x = 500 the record is {750, 470, 500}.
            m_payRecord = {x + 250.0f, x - 30.0f, x};
        }
        if (m_bExit) {
            const float x = m_bExit->GetPosition3D().x;
            m_exitRecord = {x + 250.0f, x - 30.0f, x};
            // The second exit uses the same x, but comes to rest 65 to the right of the first.
            m_exit2Record = {x + 250.0f, x + 30.0f, x + 65.0f};
        }
        if (m_bNext && m_backBNext) {
            const float z = m_bNext->GetPosition3D().z;
            // Next slides from 50 below its layout z up to it; this is set only when the button
            // and its back both exist.
            m_tweens[kNext].SetRange(z - 50.0f, z);
        }
    }
    for (int t = 0; t < kTweenCount; ++t) m_tweens[static_cast<size_t>(t)].SetSpeed(kTweenSpeeds[t]);

    m_offers.SetOwner(PlaceType());
    if (PlaceType() == kFurnitureStore) {
        // Added in this order: PutSelectedInCart takes the second list as the cart catalogue.
        for (const wchar_t* file : {kGoodsFile, kCartGoodsFile}) {
            CGoodsList list;
            LoadGoods(list, file, std::make_unique<CHousewares>());
            m_offers.AddGoods(std::move(list));
        }
    }
    m_offers.LoadCards(CCarousel::kOfferLayout, g_carouselBaseY);
    // The row fills the panel between the "<" arrow and TO THE CITY; a longer handle and a wider step
    // spread the cards near its ends, so that at rest no card covers its neighbour's title or an arrow.
    Carousel()->m_pathStart = -392.0f;
    Carousel()->m_pathEnd = 246.0f;
    Carousel()->m_handle = 170.0f;
    Carousel()->m_spacing = 0.185f;
    // The cart's owner is given the money label, so the cart reaches the total label through it.
    m_cart.Load(PlaceType(), kCartTicketFile, m_moneyToPay);
    auto hintClearOfTheCart = [](CCarousel* carousel) {
        if (!carousel) return;
        carousel->m_hintX = kHintX;
        carousel->m_hintZ = kHintZ;
    };
    hintClearOfTheCart(Carousel());
    hintClearOfTheCart(m_cart.Carousel());
    // The variant lists of the pieces get the same hint place as the main rows.
    for (CTicket* card : Carousel()->Tickets())
        if (const CItem* item = ItemOf(card->m_subject); item && item->m_ownCarousel)
            hintClearOfTheCart(item->m_ownCarousel.get());

    // The work windows are made after the layout, and Render draws them over it.
    m_work.Make(core, this);
    SetVisible(0);
}

void CStoreInterface::Open()
{
    CPlaceInterface::Open();
    if (m_backBNext) m_backBNext->SetVisible(0);
    if (m_bNext) m_bNext->SetVisible(0);
    // Every slide starts from rest, and then only the panel and the goods row move in.
    for (CManipulator& t : m_tweens) t.Reset();
    m_tweens[kPanel].Start();
    m_tweens[kGoodsSlide].Start();
    if (m_totalToPay) m_totalToPay->SetVisible(0);
    if (m_moneyToPay) m_moneyToPay->SetVisible(0);
    m_mode = kGoods;
    // Each visit starts with an empty cart, a zero total and no remembered slider card.
    m_cart.Restart();
    g_StorePreview.fill(-1);
    UpdateOffers(kFurnitureStore);
    g_pVariantCarousel = nullptr;
    g_selectedGoods = SCartEntry{-1, -1, 0, 0.0f, 0.0f};
    g_CartTotal = 0;
    ShowTotal();
    g_StoreFadeStarted = 0;
    m_room.Reset();
}

int CStoreInterface::ReleaseGoods()
{
    delete m_cartPanel;
    m_cartPanel = nullptr;
    m_cart.Reset();
    g_pVariantCarousel = nullptr;
    CPlaceInterface::ReleaseGoods();
    m_moneyToPay = nullptr;
    // Set to null so nothing uses them until FindStoreChildren finds them again.
    m_bPay = m_bExit = m_bExit2 = m_bUp = m_bDown = nullptr;
    m_cartBack = m_totalToPay = nullptr;
    m_slider = nullptr;
    return 0;
}

int CStoreInterface::Load(int flags)
{
    CPlaceInterface::Load(flags);
    // The preview room's objects load and unload with the same flags as the screen.
    for (auto& [id, object] : g_StuffObjects) object->LoadParts(flags);
    return 1;
}

int CStoreInterface::UnLoad(int flags)
{
    CPlaceInterface::UnLoad(flags);
    for (auto& [id, object] : g_StuffObjects) object->UnLoadParts(flags);
    return 1;
}

// --- The cart ---

void CStoreInterface::ShowTotal()
{
    if (!m_moneyToPay) return;
    // The total is shown as an int, then reformatted from the label's own digits.
    m_moneyToPay->SetText(static_cast<int>(g_CartTotal));
    m_moneyToPay->SetText(CVelmo::FormatBigNumber(m_moneyToPay->GetText()));
}

// One piece per goods type: a second piece of a type replaces the first and its price.
void CStoreInterface::PutSelectedInCart()
{
    // With nothing selected, nothing goes in, but the store still returns to the goods.
    if (g_selectedGoods.itemType != -1 && g_selectedGoods.itemId != -1) {
        PlaySound(L"V_Korziny");
        // With fewer than two goods lists, there is no catalogue and the piece gets no card.
        m_cart.Put(g_selectedGoods, Goods().size() > 1 ? &Goods()[1] : nullptr);
    }
    if (m_tweens[kExit2].GetState() == CManipulator::kAtEnd) m_tweens[kExit2].StartBack();
    m_mode = kBackToGoods;
    ShowNextCaption();
    ShowTotal();
    // Cleared afterwards, so each put needs a new choice.
    g_selectedGoods.itemType = -1;
    g_selectedGoods.itemId = -1;
}

// Checked first, taken last: the pieces sold back are paid before the cart is.
SPurchase CStoreInterface::Pay()
{
    if (!g_pPersonage) return SPurchase::Refused(ERefusal::NoCharacter);
    SPersonageData& d = g_pPersonage->Data();
    CWallet wallet = g_pPersonage->Wallet();
    // Checked before anything changes: a refusal leaves the cart, the total and the character as
    // they were.
    if (!wallet.CanAfford(g_CartTotal)) {
        ShowMessage(L"NotEnoughMoney", 1);
        return SPurchase::Refused(ERefusal::NotEnoughMoney);
    }
    PlaySound(L"Sovershenie_pokypki");
    // Any furniture purchase names no requirement (no task asks for it); five pieces at level 17 do.
    if (m_cart.Entries().size() > 4 && d.level == kFiveItemsLevel)
        g_pPersonage->SetFlagByName(L"SubTaskButFiveItemOfInteriorElement");
    float happiness = 0.0f;
    for (const SCartEntry& entry : m_cart.Entries()) {
        // Each piece is recorded in cart order, and any piece it replaces is sold back and earned
        // before the payment below.
        RecordPiece(entry);
        happiness += entry.happiness;
    }
    UpdateOffers(kFurnitureStore);
    // A purchase takes no day time: the pieces are bought whatever the hour, and so is their happiness.
    g_pPersonage->ChangeNeeds(0.0f, happiness, 0.0f, 0.0f);
    // Clear leaves g_CartTotal alone, so the payment below still takes the cart's full sum before
    // the total is set to 0.
    m_cart.Clear();
    const SPurchase paid = wallet.Pay(g_CartTotal);
    ShowMoneyDigit(-paid.paid);
    g_CartTotal = 0;
    ShowTotal();
    return paid;
}

void CStoreInterface::RecordPiece(const SCartEntry& entry)
{
    // An out-of-range type is logged and skipped whole: no flags, no sale and no record.
    if (entry.itemType < 0 || entry.itemType >= kHomeStuffRecords) {
        qelcore::LogWarning(L"Cart entry of goods type " + std::to_wstring(entry.itemType) + L" skipped.");
        return;
    }
    // The character is not tested here, since Pay has already returned when there is none.
    CPersonage& p = *g_pPersonage;
    if (entry.itemType == kDivans) {
        CPersonageFields(p.Data()).SofaOwned() = 1;
        // Any divan, the dearest too, meets the one divan requirement there is: no task asks for the dearest.
        p.SetFlagByName(L"SubTaskBuyAnyDivan");
    }
    if (entry.itemType == kCabinets) {
        // Cabinets 9002 and 9003 set the flag and any other cabinet removes it. The goods cards
        // then check their requirements again.
        if (entry.itemId == 9002 || entry.itemId == 9003) p.SetFlagByName(L"YouNeedCabinetWithPedestal");
        else p.RemoveFlagByName(L"YouNeedCabinetWithPedestal");
        for (CTicket* t : Carousel()->Tickets()) t->UpdateRequirementState(0);
    }
    // The old piece is sold back before the new price is remembered, so its memory is gone first.
    if (const int owned = OwnedType(entry.itemType); owned >= 0) {
        SellBack(entry.itemType, owned);
        p.SetMemForPurchasedItem(static_cast<uint32_t>(owned), entry.itemId, TradeInValue(entry.price));
    }
    SFurnishing& slot = CPersonageFields(p.Data()).HomeStuff(entry.itemType);
    slot.itemId = entry.itemId;
    slot.value = entry.relaxationBonus;
    const auto found = g_StuffObjects.find(entry.itemId);
    // With no preview object, the record keeps its earlier colours.
    if (found == g_StuffObjects.end()) return;
    // Colour c fills floats c*4 to c*4+3: colour 1 goes to 4 through 7.
    for (int c = 0; c < 2; ++c) {
        const SColorRGBA& colour = found->second->GetColor(c);
        const float rgba[4] = {colour.r, colour.g, colour.b, colour.a};
        std::copy(rgba, rgba + 4, slot.colors + c * 4);
    }
}

// The first owned variant of the type's group goes back to the shop for what was kept of its price.
void CStoreInterface::SellBack(int goodsType, int ownedType)
{
    for (CTicket* card : Carousel()->Tickets()) {
        const CItem* item = ItemOf(card->m_subject);
        // Only the first card of the goods type is looked at. With no variant list or no owned
        // variant, nothing is earned.
        if (!item || item->GroupID() != goodsType) continue;
        CCarousel* variants = item->m_ownCarousel.get();
        if (!variants) return;
        for (CTicket* variant : variants->Tickets()) {
            if (variant->m_state != CTicket::kOwned) continue;
            variant->m_state = CTicket::kAvailable;
            if (!variant->m_subject) return;
            // The remembered amount is removed as it is read, so the same piece cannot be sold
            // twice.
            const int amount = static_cast<int>(g_pPersonage->RemMemForPurchasedItem(static_cast<uint32_t>(ownedType),
                                                                                    variant->m_subject->ItemID()));
            g_pPersonage->Wallet().Earn(amount);
            ShowMoneyDigit(amount);
            return;
        }
        return;
    }
}

// --- The modes: which slides run in each and when the next mode begins ---
//   0 back to the goods -> 1 goods -> 2 to the variants -> 3 variants -> 4 to the colour step -> 5 colour step

void CStoreInterface::StepMode()
{
    auto& m = m_tweens;
    switch (m_mode) {
    case kBackToGoods:
        Back(m[kExit2]);
        // Next slides away first. Once it is idle, the panel and the variant row go back, and the
        // mode turns to goods when the panel is idle.
        if (AtEnd(m[kNext])) m[kNext].StartBack();
        else if (Idle(m[kNext])) {
            Back(m[kPanel]);
            Back(m[kVariantsSlide]);
        }
        if (Idle(m[kPanel])) m_mode = kGoods;
        break;
    case kGoods: StepGoodsMode(); break;
    case kToVariants: StepToVariants(); break;
    case kVariants:
        // The colourless types, 40 and 12, get an OK caption instead of Next.
        if (m_bNext && g_selectedGoods.itemType != -1 &&
            (g_selectedGoods.itemType == 40 || g_selectedGoods.itemType == 12))
            m_bNext->SetText(KeyedText(g_pPlaceGameCore, L"k_colorwin", L"t_b_ok"));
        if (AtEnd(m[kPanel])) Start(m[kNext]);
        // The variant slides wait until the colour window has shut.
        if (ColourWindowClosed()) {
            Start(m[kVariantsSlide]);
            Start(m[kPanel]);
            Start(m[kExit2]);
        }
        // The selection follows the variant card in front on every frame.
        if (g_pVariantCarousel)
            if (CTicket* card = g_pVariantCarousel->CurrentTicket())
                if (CItem* item = ItemOf(card->m_subject)) Select(*item);
        break;
    case kToColour: StepToColour(); break;
    case kColour: OpenColourStep(); break;
    default: break;
    }
}

void CStoreInterface::StepGoodsMode()
{
    auto& m = m_tweens;
    // Waits until the colour window is shut. The slides then come in staggered: the cart once the
    // panel is halfway, the total when the cart is fully in, the pay button halfway through the
    // total, and the exit halfway through pay.
    if (!ColourWindowClosed()) return;
    Start(m[kPanel]);
    Start(m[kGoodsSlide]);
    if (AtEnd(m[kPanel])) Start(m[kNext]);
    if (m[kPanel].GetT() > 0.5f) Start(m[kCart]);
    if (AtEnd(m[kCart])) Start(m[kTotal]);
    if (m[kTotal].GetT() > 0.5f) Start(m[kPay]);
    if (m[kPay].GetT() > 0.5f) Start(m[kExit]);
}

void CStoreInterface::StepToVariants()
{
    auto& m = m_tweens;
    // The goods panel leaves in the reverse order of its arrival, after Next. The mode turns to
    // variants only once both the cart and the panel are idle.
    if (AtEnd(m[kNext])) m[kNext].StartBack();
    else if (Idle(m[kNext])) {
        Back(m[kPanel]);
        Back(m[kGoodsSlide]);
    }
    Back(m[kPay]);
    if (m[kPay].GetT() < 0.5f && AtEnd(m[kExit])) m[kExit].StartBack();
    if (m[kExit].GetT() < 0.5f && AtEnd(m[kTotal])) m[kTotal].StartBack();
    if (Idle(m[kTotal]) && AtEnd(m[kCart])) m[kCart].StartBack();
    if (Idle(m[kCart]) && Idle(m[kPanel])) m_mode = kVariants;
}

void CStoreInterface::StepToColour()
{
    auto& m = m_tweens;
    Back(m[kPay]);
    // The total goes once pay is fully back, the exit once pay is halfway back, and the cart once
    // the total is idle. The panels go last, after Next.
    if (Idle(m[kPay])) Back(m[kTotal]);
    if (m[kPay].GetT() < 0.5f) Back(m[kExit]);
    if (Idle(m[kTotal])) Back(m[kCart]);
    if (Idle(m[kCart])) {
        if (AtEnd(m[kNext])) m[kNext].StartBack();
        else if (Idle(m[kNext]))
            for (ETween t : {kPanel, kVariantsSlide, kGoodsSlide, kExit2, kExit}) Back(m[t]);
    }
    if (Idle(m[kCart]) && Idle(m[kPanel])) m_mode = kColour;
}

// The colour window opens on the piece's preview object; a piece without one
// goes into the cart uncoloured rather than open the window on nothing.
void CStoreInterface::OpenColourStep()
{
    // A hidden store opens nothing.
    if (!GetVisible()) return;
    // Called every frame in the colour mode, but it shows the window only while the window is
    // hidden, so the window opens once.
    if (g_pColorWinMoreFlex && !g_pColorWinMoreFlex->GetVisible()) {
        const auto found = g_StuffObjects.find(g_selectedGoods.itemId);
        if (found == g_StuffObjects.end()) {
            qelcore::LogWarning(L"No preview object for item " + std::to_wstring(g_selectedGoods.itemId) +
                                L": put in the cart uncoloured.");
            PutSelectedInCart();
            return;
        }
        g_pColorWinMoreFlex->ShowForObject(found->second, 1, 0);
    }
    Start(m_tweens[kExit2]);
}

// --- Drawing: the preview room, the layout, the carousels, the cart, the colour window ---

int CStoreInterface::Render()
{
    // A hidden store still draws its work windows.
    if (!GetVisible()) {
        m_work.Render();
        return 0;
    }
    qelcore::CRenderSystem* render = m_core ? m_core->GetRender() : nullptr;
    // The depth test is turned off for all of the store's drawing.
    if (render) render->SetZEnable(false);
    m_room.Render();
    qelgame::CGUIForm::Render();
    // The goods cards are drawn only while their row is above -590.
    if (Carousel()->m_row > -590.0f) Carousel()->ScrollCards();
    // The variant cards are drawn in the variant and transition modes, but not in the goods or
    // colour modes.
    if (g_pVariantCarousel && m_mode != kGoods && m_mode != kColour) g_pVariantCarousel->ScrollCards();
    // The cart's frame goes with the cart: not left standing while the cart has slid away.
    if (m_cartPanel && m_tweens[kCart].GetState() != CManipulator::kIdle) {
        m_cartPanel->SetPositionY3D(kCartPanelDepth);
        m_cartPanel->Render();
    }
    // The cart's cards are drawn only when the cart has fully slid in.
    if (m_tweens[kCart].GetState() == CManipulator::kAtEnd) m_cart.Carousel()->ScrollCards();
    if (g_pColorWinMoreFlex) g_pColorWinMoreFlex->Render();
    RenderBars();
    // The work windows are drawn last, over everything else.
    m_work.Render();
    return 0;
}

// --- A frame ---

int CStoreInterface::Update(float dt, qelgame::CMouseCursor* cursor)
{
    // Cleared before the form's update fires the bound handlers, so only this frame's clicks
    // count.
    m_storeClicks = 0;
    if (GetVisible()) {
        qelgame::CGUIForm::Update(dt, cursor);
        // The cart follows its slider only in the goods mode.
        if (m_mode == kGoods && m_slider) m_cart.FollowSlider(m_slider->GetValue());
        Carousel()->Update(dt, cursor);
        if (m_mode != kGoods && g_pVariantCarousel) g_pVariantCarousel->Update(dt, cursor);
        if (m_mode == kGoods && m_cart.Count() > 0) m_cart.Carousel()->Update(dt, cursor);
        // The three handlers run in turn, so an exit and a Next can both act in the same frame.
        HandleFirstButtons();
        HandleExits();
        HandleNext();
        // The tweens step before FollowTweens places the controls and before StepMode reads their
        // states.
        for (ETween t : {kPanel, kVariantsSlide, kTotal, kGoodsSlide, kNext, kExit, kExit2, kCart, kPay})
            m_tweens[t].Update(dt);
        if (Carousel()->m_selection != -1) g_StoreFadeStarted = 1;
        m_room.Fade(dt);
        FollowTweens();
        StepMode();
        if (g_pColorWinMoreFlex) {
            g_pColorWinMoreFlex->Update(dt, cursor);
            // The colour window's OK puts the coloured piece into the cart. The button is the
            // window's own, bound to its own handler: the store asks it after the window's update.
            if (m_mode == kColour && qelgame::IsClicked(g_pColorWinMoreFlex->GetOkButton())) PutSelectedInCart();
        }
        // The preview room is rebuilt from the cart's pieces on every frame.
        m_room.Build(m_cart.Entries());
    }
    // The work windows update even while the store is hidden.
    m_work.Update(dt, cursor);
    return 0;
}

// One step of the cart slider; nothing to step between with fewer than two cards.
void CStoreInterface::StepSlider(float direction)
{
    const int n = m_cart.Count();
    if (!m_slider || n < 2) return;
    // One card's step is 1 / (n - 1): with 5 cards that is 0.25, and 0.9 + 0.25 is clamped to 1.
    m_slider->SetValue(std::clamp(m_slider->GetValue() + direction / static_cast<float>(n - 1), 0.0f, 1.0f));
}

void CStoreInterface::StepCarousel(CCarousel* carousel, int delta)
{
    if (!carousel) return;
    const int next = carousel->Nearest() + delta;
    // A step past either end is ignored; the list does not wrap.
    if (next >= 0 && next <= carousel->Count() - 1) carousel->MoveTo(next);
}

// One of these a frame, the first in this order.
void CStoreInterface::HandleFirstButtons()
{
    // Only the goods or the variant row can be browsed; in any other mode, plus and minus do
    // nothing.
    CCarousel* browsed = m_mode == kGoods ? Carousel() : m_mode == kVariants ? g_pVariantCarousel : nullptr;
    // An else-if chain, so only the first bit set in this order acts.
    if (Took(kStoreUp)) StepSlider(-1.0f);
    else if (Took(kStoreDown)) StepSlider(1.0f);
    else if (Took(kStorePlus)) StepCarousel(browsed, 1);
    else if (Took(kStoreMinus)) StepCarousel(browsed, -1);
    else if (Took(kStorePay)) Pay();
}

void CStoreInterface::ClearSelection(bool resetColour)
{
    // The selected piece's preview gets its colour reset when it has a preview object.
    if (resetColour) {
        const auto found = g_StuffObjects.find(g_selectedGoods.itemId);
        if (found != g_StuffObjects.end()) found->second->ResetColor();
    }
    g_selectedGoods.itemType = -1;
    g_selectedGoods.itemId = -1;
}

void CStoreInterface::HandleExits()
{
    if (Took(kStoreExit)) {
        if (m_mode == kGoods) {
            g_CartTotal = 0;
            ShowTotal();
            // The cards and the total go, but the cart's pieces stay until the next Open restarts
            // the cart.
            m_cart.EmptyCards();
            if (g_pOverlayBlind && g_blind) {
                g_blind->m_slots[CBlind::kSlotMainFrame] = CPlaceInterface::s_cityMapTarget;
                g_blind->Start(1.0f, 7.0f, 0.1f, WorkPlaceTarget());
            }
        } else if (m_mode == kVariants) {
            m_mode = kBackToGoods;
        }
    }
    if (!Took(kStoreExit2)) return;
    if (m_mode == kColour) {
        if (g_pColorWinMoreFlex) g_pColorWinMoreFlex->Hide();
        if (m_tweens[kExit2].GetState() == CManipulator::kAtEnd) m_tweens[kExit2].StartBack();
        // A return mode of 1 means the colour step came from the variants and goes back there.
        // Otherwise the store returns to the goods, dropping the choice and its colour.
        if (m_returnMode == 1) {
            m_mode = kToVariants;
        } else {
            m_mode = kBackToGoods;
            ClearSelection(true);
        }
    } else if (m_mode == kVariants) {
        m_mode = kBackToGoods;
        ShowNextCaption();
        if (g_selectedGoods.itemId != -1) ClearSelection(true);
    }
}

void CStoreInterface::Select(const CItem& item) { g_selectedGoods = EntryOf(item); }

void CStoreInterface::ShowNextCaption()
{
    if (m_bNext && g_pPlaceGameCore) m_bNext->SetText(KeyedText(g_pPlaceGameCore, L"k_storeinterface", L"t_b_next"));
}

void CStoreInterface::HandleNext()
{
    if (!Took(kStoreNext)) return;
    g_StoreFadeStarted = 1;
    // Until Next has fully slid in, a click only marks the fade as started.
    if (m_tweens[kNext].GetState() != CManipulator::kAtEnd) return;
    if (m_mode == kGoods) {
        CTicket* card = Carousel()->CurrentTicket();
        CItem* item = card ? ItemOf(card->m_subject) : nullptr;
        // No piece, or a card that does not qualify yet, only shows a message.
        if (!item || card->m_state == CTicket::kUnqualified) {
            ShowMessage(L"YouCantBuyItNow", 1);
            return;
        }
        g_pVariantCarousel = item->m_ownCarousel.get();
        // A piece without variants goes straight to the colour step, with a return mode of 0.
        if (!g_pVariantCarousel) {
            m_mode = kToColour;
            m_returnMode = 0;
            Select(*item);
        } else {
            m_mode = kToVariants;
        }
    } else if (m_mode == kVariants && g_pVariantCarousel) {
        CTicket* card = g_pVariantCarousel->CurrentTicket();
        CItem* item = card ? ItemOf(card->m_subject) : nullptr;
        if (!item) return;
        // An owned variant would be paid in full and sold back at 30 %: nothing to gain.
        if (card->m_state == CTicket::kOwned) {
            ShowMessage(L"YouAlreadyAcquiredThisItem", 1);
            return;
        }
        Select(*item);
        // A colourless piece goes straight into the cart, skipping the colour step.
        if (Colourless(g_selectedGoods.itemType)) {
            m_mode = kBackToGoods;
            PutSelectedInCart();
        } else {
            m_mode = kToColour;
            m_returnMode = 1;
        }
    }
}

void CStoreInterface::FollowTweens()
{
    // The plus and minus buttons ride on the curved panel's height.
    if (m_bPlus && m_panelDownCurved) m_bPlus->SetPositionZ3D(m_panelDownCurved->GetPosition3D().z);
    if (m_bMinus && m_panelDownCurved) m_bMinus->SetPositionZ3D(m_panelDownCurved->GetPosition3D().z);
    const float next = m_tweens[kNext].GetValue();
    // Next and its back are shown whenever the Next tween is not idle.
    const int nextShown = m_tweens[kNext].GetState() != CManipulator::kIdle;
    for (qelgame::CGUIBaseObject* o : {static_cast<qelgame::CGUIBaseObject*>(m_bNext), m_backBNext})
        if (o) {
            o->SetPositionZ3D(next);
            o->SetVisible(nextShown);
        }
    ApplyBezierTween(m_tweens[kPanel], kSlideA, m_panelDownCurved, ETweenAxis::Z);
    // The goods row takes its value from the goods slide's progress, over the base row height.
    Carousel()->SetCardValue(BezierTweenValue(kSlideA, m_tweens[kGoodsSlide].GetT()) + g_carouselBaseY);
    ApplyBezierTween(m_tweens[kPay], m_payRecord, m_bPay, ETweenAxis::X);
    ApplyBezierTween(m_tweens[kExit], m_exitRecord, m_bExit, ETweenAxis::X);
    ApplyBezierTween(m_tweens[kExit2], m_exit2Record, m_bExit2, ETweenAxis::X);
    for (qelgame::CGUIBaseObject* o : {m_cartBack, static_cast<qelgame::CGUIBaseObject*>(m_bUp), static_cast<qelgame::CGUIBaseObject*>(m_bDown)})
        ApplyBezierTween(m_tweens[kCart], kSlideB, o, ETweenAxis::Z);
    ApplyBezierTween(m_tweens[kCart], m_sliderRecord, m_slider, ETweenAxis::Z);
    // Slid out, the cart would still show its top at the screen's bottom edge, under the other panels.
    const int cartShown = m_tweens[kCart].GetState() != CManipulator::kIdle;
    for (qelgame::CGUIBaseObject* o : {m_cartBack, static_cast<qelgame::CGUIBaseObject*>(m_bUp),
                                       static_cast<qelgame::CGUIBaseObject*>(m_bDown), static_cast<qelgame::CGUIBaseObject*>(m_slider)})
        if (o) o->SetVisible(cartShown);
    ApplyBezierTween(m_tweens[kTotal], kSlideC, m_totalToPay, ETweenAxis::Z);
    ApplyBezierTween(m_tweens[kTotal], kSlideC, m_moneyToPay, ETweenAxis::Z);
    // The slide sets the label's z and its layout z is added back: a slide value of 20 with a
    // layout z of 12 puts the label at 32.
    if (m_moneyToPay) m_moneyToPay->AddPositionZ3D(m_moneyLayoutZ);
    if (g_pVariantCarousel)
        g_pVariantCarousel->SetCardValue(BezierTweenValue(kSlideA, m_tweens[kVariantsSlide].GetT()) + g_carouselBaseY);
    m_cart.Carousel()->SetCardValue(BezierTweenValue(kSlideB, m_tweens[kCart].GetT()) + g_carouselBaseY);
    // The total plate and its money show whenever the total tween is not idle.
    const int totalShown = m_tweens[kTotal].GetState() != CManipulator::kIdle;
    if (m_totalToPay) m_totalToPay->SetVisible(totalShown);
    if (m_moneyToPay) m_moneyToPay->SetVisible(totalShown);
}
