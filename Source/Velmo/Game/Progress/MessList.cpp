// SPDX-License-Identifier: GPL-3.0-or-later
// The message feed: building lines from templates, keeping the ten newest,
// and laying them out down the main menu's column.
#include "MessList.h"

#include <vector>

#include "CoreAccess.h"
#include "qelgame/GUISlider.h"
#include "qelgame/GameCore.h"
#include "qelgame/TextManager.h"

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
