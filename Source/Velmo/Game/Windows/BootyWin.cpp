// SPDX-License-Identifier: GPL-3.0-or-later
// The trophies window's life cycle: construction, the layout and the
// catalogue, opening and closing through the curtain, and the release.
#include "BootyWin.h"

#include "BootyCard.h"
#include "GiveTrophyWin.h"
#include "VelmoRegistry.h"
#include "qelcore/Log.h"
#include "qelcore/Xml.h"
#include "qelgame/GUISlider.h"

namespace {} // namespace

ICurtainTarget* CBootyWin::s_menuTarget = nullptr;

CBootyWin::CBootyWin(qelgame::CGameCore* core) : qelgame::CGUIForm(core, nullptr) {}

CBootyWin::~CBootyWin() { CBootyWin::Release(0); }

void CBootyWin::LoadForm() {
    Release(0);
    if (qelgame::CGUIForm::Load(std::wstring(kLayoutFile), 1) < 0) {
        qelcore::InitError(L"Load %s", kLayoutFile);
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
    } else {
        FindChildren();
    }
    ReadBootyStuff(kCatalogueFile);
    m_closed = 1;
    ApplyFilter();
    SetVisible(0);
}

void CBootyWin::FindChildren() {
    m_back = GetChild(L"Back");
    m_furniture = GetChild(L"Furniture");
    static constexpr std::array<const wchar_t*, kFilterCount> kFilterNames{L"BBootyAll", L"BBootyHaved",
                                                                         L"BBootyMissed"};
    for (int f = 0; f < kFilterCount; ++f) {
        m_filterButtons[f] = GetChild(kFilterNames[f]);
        BindClick(kFilterNames[f], [this, f] {
            m_filter = f;
            ApplyFilter();
        });
    }
    m_exit = GetChild(L"BExit");
    BindClick(L"BExit", [this] { Exit(); });
    m_slider = GetChildAs<qelgame::CGUISlider>(L"Slider");
    m_title = GetChild(L"LTitle");
}

void CBootyWin::ClearChildren() {
    m_back = m_furniture = m_exit = m_title = nullptr;
    m_filterButtons = {};
    m_slider = nullptr;
}

void CBootyWin::ReadBootyStuff(const std::wstring& file) {
    qelxml::CXmlDocument catalogue;
    if (!catalogue.Load(file) || !catalogue.Root()) return;
    qelxml::CXmlDocument layout;
    const TiXmlElement* labels = layout.Load(kCardLayoutFile) ? layout.Root() : nullptr;
    for (TiXmlElement* e = qelxml::FirstChildElementAny(catalogue.Root()); e; e = qelxml::NextSiblingElementAny(e)) {
        auto* card = new CBootyCard(m_core, e, labels);
        m_cards.push_back(card);
        m_missed.push_back(card);
    }
}

void CBootyWin::Show() {
    m_closed = 0;
    SetVisible(1);
    RefreshCards();
    RebuildFilterLists();
    ApplyFilter();
}

void CBootyWin::Hide() {
    m_closed = 1;
    SetVisible(0);
    ApplyFilter();
}

void CBootyWin::ReleaseCards() {
    // The award popup may be showing a card's icon: it goes before the icon does.
    if (g_pGiveTrophyWin) g_pGiveTrophyWin->CloseNow();
    for (CBootyCard* card : m_cards) delete card;
    m_cards.clear();
    m_have.clear();
    m_missed.clear();
}

void CBootyWin::Release(int) {
    qelgame::CGUIForm::Release(0);
    ClearChildren();
    ReleaseCards();
}

int CBootyWin::Load(int flags) {
    const int result = qelgame::CGUIForm::Load(flags);
    for (const auto* list : {&m_cards, &m_have, &m_missed})
        for (CBootyCard* card : *list) card->Load(flags);
    return result;
}

int CBootyWin::UnLoad(int flags) {
    const int result = qelgame::CGUIForm::UnLoad(flags);
    for (const auto* list : {&m_cards, &m_have, &m_missed})
        for (CBootyCard* card : *list) card->UnLoad(flags);
    return result;
}

void CBootyWin::ReInit() {
    qelgame::CGUIForm::ReInit();
    for (const auto* list : {&m_cards, &m_have, &m_missed})
        for (CBootyCard* card : *list) card->ReInit();
}

const std::vector<CBootyCard*>& CBootyWin::FilterCards(int filter) const {
    return filter == kHave ? m_have : filter == kMissed ? m_missed : m_cards;
}

CBootyCard* CBootyWin::Card(int id) const {
    return id >= 0 && id < static_cast<int>(m_cards.size()) ? m_cards[static_cast<size_t>(id)] : nullptr;
}

void CBootyWin::SetReturnPlace(int placeType) {
    m_returnPlace = placeType;
    m_returnToPlace = 1;
}
