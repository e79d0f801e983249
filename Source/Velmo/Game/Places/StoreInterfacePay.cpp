// SPDX-License-Identifier: GPL-3.0-or-later
// Paying for the furniture cart: the money, the sub-task flags, the pieces
// recorded in the character's home and the pieces they replace sold back.
#include "Carousel.h"
#include "ColorObj.h"
#include "Item.h"
#include "MessageBoxQueue.h"
#include "OfferSteps.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "StoreInterface.h"
#include "Ticket.h"
#include "VelmoRegistry.h"
#include "qelcore/Log.h"

namespace {

constexpr int kDivans = 22, kCabinets = 16;
constexpr int kDearestDivan = 5005;
constexpr int kFiveItemsLevel = 17;

// The character's owned-item type of a goods type; -1 for a type that keeps none.
int OwnedType(int goodsType)
{
    static constexpr std::pair<int, int> kMap[] = {{12, 13}, {13, 16}, {14, 15}, {15, 14}, {16, 17}, {17, 18}, {20, 21},
                                                   {21, 22}, {22, 20}, {23, 23}, {25, 24}, {27, 19}, {40, 25}};
    for (auto [goods, owned] : kMap)
        if (goods == goodsType) return owned;
    return -1;
}

} // namespace

SPurchase CStoreInterface::Pay()
{
    if (!g_pPersonage) return SPurchase::Refused(ERefusal::NoCharacter);
    SPersonageData& d = g_pPersonage->Data();
    CWallet wallet = g_pPersonage->Wallet();
    // Checked first, taken last: the pieces sold back are paid before the cart is.
    if (!wallet.CanAfford(g_CartTotal)) {
        ShowMessage(L"NotEnoughMoney", 1);
        return SPurchase::Refused(ERefusal::NotEnoughMoney);
    }
    PlaySound(L"Sovershenie_pokypki");
    g_pPersonage->SetFlagByName(L"SubTaskBuyFurniture");
    if (m_cart.size() > 4 && d.level == kFiveItemsLevel) g_pPersonage->SetFlagByName(L"SubTaskButFiveItemOfInteriorElement");
    float happiness = 0.0f;
    for (const SCartEntry& entry : m_cart) {
        RecordPiece(entry);
        happiness += entry.happiness;
    }
    UpdateOffers(kFurnitureStore);
    // A purchase takes no day time: the pieces are bought whatever the hour, and so is their happiness.
    d.happiness = std::clamp(d.happiness + happiness, 0.0f, 100.0f);
    g_pPersonage->MoveHudBarsSmoothly();
    m_cart.clear();
    const SPurchase paid = wallet.Pay(g_CartTotal);
    ShowMoneyDigit(-paid.paid);
    g_CartTotal = 0;
    ShowTotal();
    EmptyCartCarousel();
    return paid;
}

void CStoreInterface::RecordPiece(const SCartEntry& entry)
{
    if (entry.itemType < 0 || entry.itemType >= kHomeStuffRecords) {
        qelcore::LogWarning(L"Cart entry of goods type " + std::to_wstring(entry.itemType) + L" skipped.");
        return;
    }
    CPersonage& p = *g_pPersonage;
    if (entry.itemType == kDivans) {
        CPersonageFields(p.Data()).SofaOwned() = 1;
        if (entry.itemId == kDearestDivan) p.SetFlagByName(L"SubTaskPurchaseDearestSofa");
        p.SetFlagByName(L"SubTaskBuyAnyDivan");
    }
    if (entry.itemType == kCabinets) {
        if (entry.itemId == 9002 || entry.itemId == 9003) p.SetFlagByName(L"YouNeedCabinetWithPedestal");
        else p.RemoveFlagByName(L"YouNeedCabinetWithPedestal");
        for (CTicket* t : Carousel()->Tickets()) t->UpdateRequirementState(0);
    }
    if (const int owned = OwnedType(entry.itemType); owned >= 0) {
        SellBack(entry.itemType, owned);
        p.SetMemForPurchasedItem(static_cast<uint32_t>(owned), entry.itemId, TradeInValue(entry.price));
    }
    SFurnishing& slot = CPersonageFields(p.Data()).HomeStuff(entry.itemType);
    slot.itemId = entry.itemId;
    slot.value = entry.relaxationBonus;
    const auto found = g_StuffObjects.find(entry.itemId);
    if (found == g_StuffObjects.end()) return;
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
        if (!item || item->GroupID() != goodsType) continue;
        CCarousel* variants = item->m_ownCarousel.get();
        if (!variants) return;
        for (CTicket* variant : variants->Tickets()) {
            if (variant->m_state != CTicket::kOwned) continue;
            variant->m_state = CTicket::kAvailable;
            if (!variant->m_subject) return;
            const int amount = static_cast<int>(g_pPersonage->RemMemForPurchasedItem(static_cast<uint32_t>(ownedType),
                                                                                    variant->m_subject->ItemID()));
            g_pPersonage->Wallet().Earn(amount);
            ShowMoneyDigit(amount);
            return;
        }
        return;
    }
}
