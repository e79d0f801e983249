// SPDX-License-Identifier: GPL-3.0-or-later
// Vehicles: keys, description, hint and the purchase.
#include "Vehicle.h"

#include <algorithm>
#include <iterator>

#include "ColorObj.h"
#include "DayScreens.h"
#include "ItemHints.h"
#include "MessageBoxQueue.h"
#include "OfferSteps.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "Ticket.h"
#include "ModelRegistry.h"
#include "qelcore/Xml.h"

namespace {
constexpr int kOwnedCarType = 26;
constexpr int kFastestCarId = 15;
constexpr int kFastestCarTrophy = 23;
constexpr int kCarsTrophy = 6;
// Cars 10 through 15 inclusive are six cars, which matches the divisor 6 in Purchase.
constexpr int kFirstTrophyCar = 10, kLastTrophyCar = 15;

// Returns an empty string when the attribute is absent. Otherwise it returns the keyed label, the
// lead, the raw attribute text and a newline. For example, Cost="500" gives the t_price label
// followed by "   $500" and a line break.
std::wstring Part(const TiXmlElement* e, qelgame::CGameCore* core, const wchar_t* attr, const wchar_t* key,
                  const wchar_t* lead) {
    if (!qelxml::HasAttr(e, attr)) return {};
    return KeyedText(core, L"k_item_descr", key) + lead + qelxml::AttrText(e, attr) + L"\n";
}
} // namespace

std::wstring VehicleDescription(const TiXmlElement* e, qelgame::CGameCore* core, bool withSpeed) {
    std::wstring text = Part(e, core, L"Cost", L"t_price", L"   $");
    if (withSpeed) text += Part(e, core, L"Speed", L"t_speed", L"   +");
    text += Part(e, core, L"Happiness", L"t_happiness", L"   +");
    // Keeps at most kLongText - 1 characters, so a long description loses its end.
    if (text.size() > CItem::kLongText - 1) text.resize(CItem::kLongText - 1);
    return text;
}

// Speed keeps its previous value when absent. The mere presence of a Car attribute sets m_carMark
// to 1, whatever its value.
int CVehicle::Load(const TiXmlElement* element, qelgame::CGameCore* core) {
    if (!LoadArticle(element, core)) return 0;
    m_speed = qelxml::AttrFloat(element, L"Speed", m_speed);
    if (qelxml::HasAttr(element, L"Car")) m_carMark = 1;
    m_description = VehicleDescription(element, core, true);
    return 1;
}

void CVehicle::BuildHint(CItemHints& hints) const {
    hints.Add(m_name, 0, 0, 0, 1, 200.0f);
    hints.Add(m_costText, 1, 0, 0, 0, 200.0f);
    hints.AddValue(m_happiness, L"t_hint_happiness");
    hints.AddValue(m_speed, L"t_hint_speed");
    hints.AddRequirements(m_requirements);
}

// The current vehicle id is set even without a preview. With a preview, colour c fills colors[4c]
// to colors[4c+3] as r, g, b, a, so the three colours take twelve floats.
void CVehicle::MakeCurrent(int itemId, const CColorObj* preview) {
    if (!g_pPersonage) return;
    SPersonageData& d = g_pPersonage->Data();
    d.vehicleId = itemId;
    if (!preview) return;
    SVehicleColors& record = CPersonageFields(d).Vehicle(EVehicleKind::Car, itemId);   // bad ids are logged
    record.owned = 1;
    for (int c = 0; c < 3; ++c) {
        const SColorRGBA& rgba = preview->GetColor(c);
        const float values[4] = {rgba.r, rgba.g, rgba.b, rgba.a};
        std::copy(std::begin(values), std::end(values), record.colors + c * 4);
    }
}

// Unqualified and already owned cards are refused with a message before any payment. If the
// article purchase fails, it returns 0 before any effect is applied.
int CVehicle::Purchase(float /*hours*/, int /*showDigit*/) {
    if (!g_pPersonage || !m_ticket) return 0;
    if (m_ticket->m_state == kTicketUnqualified) {
        ShowMessage(L"YouAreUnqualified", 1);
        return 0;
    }
    if (m_ticket->m_state == kTicketOwned) {
        ShowMessage(L"YouAlreadyAcquiredThisItem", 1);
        return 0;
    }
    if (!CArticle::Purchase(0.0f, 1)) return 0;
    GainHappiness(*this);
    SPersonageData& d = g_pPersonage->Data();
    // The walk speed becomes this vehicle's speed, even when it is slower than the one driven
    // before.
    d.walkSpeed = m_speed;
    ShowBoughtMessage(*this);
    g_pPersonage->SetFlagByName(L"SubTaskBuyAnyVehicle");
    if (m_speed >= kFastSpeed) g_pPersonage->SetFlagByName(L"SubTaskBuyFastestCar");
    if (m_itemId == kFastestCarId) ReportTrophy(kFastestCarTrophy, 100.0f);
    if (m_carMark) g_pPersonage->SetFlagByName(L"Car");
    if (m_preview) IDayScreens::Current().SetPlayerVehicle(m_itemId, m_preview.get());
    int owned = 0;
    // Counts the owned records of cars 10 to 15. For example, 3 owned gives 3 / 6 × 100 = 50 for
    // the trophy.
    for (int id = kFirstTrophyCar; id <= kLastTrophyCar; ++id) owned += d.cars[id].owned != 0 ? 1 : 0;
    ReportTrophy(kCarsTrophy, static_cast<float>(owned) / 6.0f * 100.0f);
    // The trade-in runs before this card is marked owned. The memory then keeps
    // TradeInValue(m_cost) for this car.
    TradeIn(*this, kOwnedCarType);
    SetCardState(*this, kTicketOwned);
    g_pPersonage->SetMemForPurchasedItem(kOwnedCarType, m_itemId, TradeInValue(m_cost));
    PostOfferFeed(*this, 6, m_name, KeyedText(m_core, L"k_places", L"mag_tachki"));
    return 1;
}
