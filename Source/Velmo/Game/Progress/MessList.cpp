// SPDX-License-Identifier: GPL-3.0-or-later
// The message feed: building lines from templates, keeping the ten newest,
// laying them out down the main menu's column, keeping them in the player's
// record and posting the offers' lines.
#include "MessList.h"

#include <vector>
#include <algorithm>

#include "CoreAccess.h"
#include "qelgame/GUISlider.h"
#include "qelgame/GameCore.h"
#include "qelgame/TextManager.h"
#include "Personage.h"
#include "ModelRegistry.h"
#include "qelcore/StringUtil.h"
#include "qelgame/StaticObject3D.h"
#include "Item.h"
#include "Ticket.h"

qelgame::CGameCore* g_pMessListCore = nullptr;

namespace {

const wchar_t* const kTemplateKeys[CMessList::kTypeCount] = {
    L"messType_gotJob", L"messType_completeCollegeCourse", L"messType_completeSportClass", L"messType_graduated",
    L"messType_purchaseNewClothes", L"messType_refreshHomeStuff", L"messType_purchaseVehicle",
    L"messType_purchaseAircraft", L"messType_purchaseWaterCarriage", L"messType_purchaseNewAppartment",
    L"messType_purchaseNewJewel", L"messType_purchaseHousewares", L"messType_purchaseSomeFromSupermarket",
    L"messType_visitedCircusProgram", L"messType_visitedDolphinariumProgram",
    L"messType_visitedSomePartyAtNightClub", L"messType_testedSomeImaginaryDishAtRestaurant",
    L"messType_visitedTourOnGallery", L"messType_watchedFilm", L"messType_visitedAquaparkProgram",
    L"messType_hadSeaTrip", L"messType_hadCompleteDoctoralThesis", L"messType_hadCompletePhDThesis",
};

// Column layout, in interface units.
constexpr float kLineGap = 25.0f;
constexpr float kVisibleHeight = 343.0f;
constexpr float kColumnX = 360.0f;
constexpr float kColumnTop = 73.0f;

// A text in pieces; only pieces that came from the template are searched for
// placeholders, so a name that happens to contain one is never rewritten.
struct SPiece {
    std::wstring text;
    bool fromTemplate;
};

void ReplaceFirstInTemplate(std::vector<SPiece>& pieces, const wchar_t* word, const wchar_t* value) {
    if (!value) return;
    const std::wstring placeholder(word);
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (!pieces[i].fromTemplate) continue;
        const size_t at = pieces[i].text.find(placeholder);
        if (at == std::wstring::npos) continue;
        SPiece after{pieces[i].text.substr(at + placeholder.size()), true};
        pieces[i].text.resize(at);
        pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(i) + 1, {SPiece{value, false}, after});
        return;
    }
}

} // namespace

CMessList::~CMessList() { Clear(); }

void CMessList::Init(qelgame::CGameCore* core) {
    ClearRecords();
    g_pMessListCore = core;
    m_scrollBar = nullptr;
    m_label = nullptr;
}

const wchar_t* CMessList::TemplateKey(int type) {
    return type >= 0 && type < kTypeCount ? kTemplateKeys[type] : nullptr;
}

std::wstring CMessList::BuildMessageText(int type, const wchar_t* userName, const wchar_t* itemName,
                                         const wchar_t* locationName, const wchar_t* statsName,
                                         const wchar_t* statsValue) {
    const wchar_t* key = TemplateKey(type);
    qelgame::CGameCore* core = g_pMessListCore ? g_pMessListCore : g_pGameCore;
    if (!key || !core || !core->GetTextManager()) return {};
    std::vector<SPiece> pieces{{core->GetTextManager()->GetText(L"k_messlist_templates", key), true}};
    ReplaceFirstInTemplate(pieces, L"UserName", userName);
    ReplaceFirstInTemplate(pieces, L"ItemName", itemName);
    ReplaceFirstInTemplate(pieces, L"LocationName", locationName);
    ReplaceFirstInTemplate(pieces, L"StatsName", statsName);
    ReplaceFirstInTemplate(pieces, L"AddStatsValue", statsValue);
    std::wstring text;
    for (const SPiece& piece : pieces) text += piece.text;
    return text;
}

void CMessList::AddMessage(const std::wstring& text, qelgame::CStaticObject3D* icon, int height,
                           const std::wstring& iconName, int ownsIcon) {
    m_records.push_front(
        std::make_unique<CMessListItem>(text, icon, height, iconName, ownsIcon, m_label));
    if (m_scrollBar) m_scrollBar->SetValue(0.0f);
    while (m_records.size() > static_cast<size_t>(kMaxRecords)) m_records.pop_back();
}

void CMessList::Update() {
    if (!m_scrollBar) return;
    float total = 0.0f;
    for (auto& record : m_records) total += record->Height() + kLineGap;
    const float overflow = total > kVisibleHeight ? total - kVisibleHeight : 0.0f;
    const float scroll = m_scrollBar->GetValue();
    float offset = 0.0f;
    for (auto& record : m_records) {
        record->m_position = {kColumnX, 0.0f, scroll * overflow + kColumnTop - offset};
        offset += record->Height() + kLineGap;
    }
}

void CMessList::Render() {
    for (auto& record : m_records)
        if (IsInWindow(*record)) record->Render();
}

bool CMessList::IsInWindow(CMessListItem& record) const {
    // Laid out by the slider: only whole lines inside the column's window show.
    if (!m_scrollBar) return true;
    const float top = record.m_position.z;
    return top <= kColumnTop + 0.5f && top - record.Height() >= kColumnTop - kVisibleHeight - 0.5f;
}

void CMessList::ClearRecords() { m_records.clear(); }

void CMessList::Clear() {
    DisconnectOffers();
    m_records.clear();
    m_records.shrink_to_fit();
}

// The feed in the player character's record: ten slots, oldest line first.
namespace {

constexpr size_t kSlotUnits = std::size(SFeedRecord{}.text);

// The icon of a restored line; null when the model does not load.
qelgame::CStaticObject3D* LoadIcon(const std::wstring& name) {
    if (!g_pMessListCore || name.empty()) return nullptr;   // a line without an icon
    auto* icon = new qelgame::CStaticObject3D(g_pMessListCore);
    if (!icon->LoadModel(CMessList::kIconFile, name, 11, 0)) {
        delete icon;
        return nullptr;
    }
    return icon;
}

} // namespace

void CMessList::StoreToPersonage() const {
    if (!g_pPersonage) return;
    SFeedRecord* slots = g_pPersonage->Data().feed;
    int slot = 0;
    for (auto it = m_records.rbegin(); it != m_records.rend() && slot < kFeedRecords; ++it, ++slot) {
        slots[slot].used = 1;
        qelcore::WriteUtf16Field((*it)->Text(), slots[slot].text, kSlotUnits);
        qelcore::WriteUtf16Field((*it)->IconName(), slots[slot].iconName, kSlotUnits);
        slots[slot].icon = (*it)->IconHeight();
    }
    // Slots left over from a longer feed would come back on the next restore.
    for (; slot < kFeedRecords; ++slot) slots[slot].used = 0;
}

void CMessList::RestoreFromPersonage() {
    if (!g_pPersonage) return;
    ClearRecords();
    const SFeedRecord* slots = g_pPersonage->Data().feed;
    for (int slot = 0; slot < kFeedRecords && slots[slot].used; ++slot) {
        const std::wstring text = qelcore::ReadUtf16Field(slots[slot].text, kSlotUnits);
        const std::wstring iconName = qelcore::ReadUtf16Field(slots[slot].iconName, kSlotUnits);
        qelgame::CStaticObject3D* icon = LoadIcon(iconName);
        AddMessage(text, icon, slots[slot].icon, iconName, 1);
    }
}

// The lines the offers post: a job taken, a purchase, a visit.
namespace {
CMessList* s_connected = nullptr;   // the feed the offers' lines go to

const wchar_t* OrNone(const std::wstring& text) { return text.empty() ? nullptr : text.c_str(); }
} // namespace

void CMessList::ConnectOffers() { s_connected = this; }

void CMessList::DisconnectOffers() {
    if (s_connected == this) s_connected = nullptr;
}

CMessList* CMessList::OffersFeed() { return s_connected; }

void CMessList::PostOffer(int type, const std::wstring& itemName, const std::wstring& location, const CItem& item,
                          const std::wstring& statsName, const std::wstring& statsValue) {
    if (!g_pPersonage || !item.m_ticket) return;
    const SPersonageData& d = g_pPersonage->Data();
    const std::wstring user = qelcore::ReadUtf16Field(d.name, std::size(d.name));
    const std::wstring text = BuildMessageText(type, user.c_str(), itemName.c_str(), OrNone(location),
                                               OrNone(statsName), OrNone(statsValue));
    // The card's icon goes with the card when its place is released; the line
    // keeps a copy of its own (the model data is shared, not loaded again).
    qelgame::CStaticObject3D* icon = nullptr;
    if (item.m_ticket->m_icon && item.m_ticket->m_icon->IsLoaded())
    {
        icon = new qelgame::CStaticObject3D(*item.m_ticket->m_icon);
        icon->SetParent(nullptr);
    }
    AddMessage(text, icon, kOfferIconHeight, item.m_icoName, icon ? 1 : 0);
}
