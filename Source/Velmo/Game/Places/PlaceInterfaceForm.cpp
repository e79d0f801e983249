// SPDX-License-Identifier: GPL-3.0-or-later
// Building the place screen: the layout, the bank bar, the goods of the
// place's type, the carousel and the texts of the action button.
#include "PlaceInterface.h"

#include "Bar.h"
#include "Carousel.h"
#include "ItemCatalogue.h"
#include "Job.h"
#include "Place.h"
#include "PlaceGoods.h"
#include "qelcore/Log.h"
#include "qelcore/Xml.h"
#include "qelgame/GUIButton.h"
#include "qelgame/GUILabel.h"
#include "qelgame/GameCore.h"
#include "qelgame/TextManager.h"

// Forwards to the free LoadGoods together with the place's game core, moving the prototype's
// ownership along.
void CPlaceInterface::LoadGoods(CGoodsList& list, const std::wstring& path, std::unique_ptr<CItem> prototype)
{
    ::LoadGoods(list, path, std::move(prototype), g_pPlaceGameCore);
}

void CPlaceInterface::FindChildren()
{
    // Looks up each widget of the loaded layout by name. Every user of these pointers null-checks
    // them first.
    auto button = [this](const wchar_t* name) { return GetChildAs<qelgame::CGUIButton>(name); };
    auto label = [this](const wchar_t* name) { return GetChildAs<qelgame::CGUILabel>(name); };
    m_bOk = button(L"BOk");
    m_bCancel = button(L"BCancel");
    m_bMinus = button(L"BMinus");
    m_bPlus = button(L"BPlus");
    m_lTitle = label(L"LTitle");
    m_lDescr = label(L"LDescr");
    m_bBack = button(L"BBack");
    m_bNext = button(L"BNext");
    m_notWorkingWin = GetChild(L"YouAreCurrentlyNotWorkingHereWin");
    m_lNotWorkingWin = label(L"LYouAreCurrentlyNotWorkingHereWin");
    m_bankSubstrate0 = GetChild(L"BankTextSubstrate0");
    m_bankSubstrate1 = GetChild(L"BankTextSubstrate1");
    m_lBankText0 = label(L"LBankText0");
    m_lBankText1 = label(L"LBankText1");
    m_bMoneyWithdrawal = button(L"BMoneyWithdrawal");
    m_backBNext = GetChild(L"BackBNext");
    m_panelDownCurved = GetChild(L"PanelDownCurved");
    m_panelUp = GetChild(L"PanelUp");
    m_frontFrame = GetChild(L"FrontFrame");
}

void CPlaceInterface::LoadForm(qelgame::CGameCore* core)
{
    // Releasing first drops the form, carousel, goods and bank bar of any earlier load before the
    // layout is read again.
    ReleaseGoods();
    // A layout that fails to load is logged as a debug error. The goods, carousel and texts below
    // are still set up.
    if (qelgame::CGUIForm::Load(kLayoutFile, 1) < 0) {
        qelcore::InitError(L"Load %s", kLayoutFile);
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
    } else {
        FindChildren();
        // Adds fixed offsets to the layout's positions: the next button and its backing move right
        // by 117, and the not-working window and its label move left by 180.
        if (m_bNext) m_bNext->AddPositionX3D(117.0f);
        if (m_backBNext) m_backBNext->AddPositionX3D(117.0f);
        if (m_notWorkingWin) m_notWorkingWin->AddPositionX3D(-180.0f);
        if (m_lNotWorkingWin) m_lNotWorkingWin->AddPositionX3D(-180.0f);
        qelxml::CXmlDocument doc;
        // The bank bar comes from the first Bar element of the same layout file, read again as
        // plain XML. Without that element m_bankBar stays null, because ReleaseGoods already reset
        // it.
        TiXmlElement* bar = doc.Load(kLayoutFile) ? qelxml::FirstChildElementExact(doc.Root(), L"Bar") : nullptr;
        if (bar) {
            m_bankBar = std::make_unique<CBar>(core);
            m_bankBar->LoadAndReset(bar);
        }
    }
    // The owner record is rebuilt from nothing and filled with the widgets the cards report to.
    // The carousel made in ReleaseGoods holds &m_owner.
    m_owner = SCarouselOwner{};
    m_owner.placeType = PlaceType();
    m_owner.actionButton = m_bOk;
    m_owner.nameLabel = m_lTitle;
    m_owner.descriptionLabel = m_lDescr;
    m_owner.bar = m_bankBar.get();

    // Each load adds exactly one goods list. A place type with no goods row still adds an empty
    // list, so m_goods.front() below exists.
    CGoodsList goods;
    const SPlaceGoods* row = FindPlaceGoods(PlaceType());
    if (row) LoadGoods(goods, row->goodsFile, row->makePrototype());
    m_goods.push_back(std::move(goods));

    std::vector<ICardSubject*> items;
    for (const auto& item : m_goods.front()) items.push_back(item.get());
    m_carousel->Load(CCarousel::kOfferLayout, items, g_carouselBaseY);
    // Type 4 starts its carousel at phase 4.
    if (PlaceType() == 4) m_carousel->m_phase = 4.0f;

    m_work.Make(core, this);
    if (row) GetPlaceText(row->buttonKey, row->placeKey);
    // The screen stays hidden after loading; Open makes it visible.
    SetVisible(0);
    m_preview = CPlacePreview{};
    m_panelChoice = 0;
}

void CPlaceInterface::GetPlaceText(const wchar_t* buttonKey, const wchar_t* placeKey)
{
    // Without a game core or a text manager, neither the button text nor the work title is set.
    qelgame::CTextManager* texts = g_pPlaceGameCore ? g_pPlaceGameCore->GetTextManager() : nullptr;
    if (!texts) return;
    if (m_bOk) m_bOk->SetText(texts->GetText(L"k_place_bok_text", buttonKey));
    m_work.SetTitle(texts->GetText(L"k_places", placeKey));
}

// The carousel is emptied first: its tickets point at the goods.
int CPlaceInterface::ReleaseGoods()
{
    // Releasing the form leaves the cached widget pointers stale, so FindChildren runs again and
    // the owner's widget pointers are cleared.
    qelgame::CGUIForm::Release(0);
    FindChildren();
    m_owner.actionButton = nullptr;
    m_owner.nameLabel = m_owner.descriptionLabel = nullptr;
    m_owner.bar = nullptr;
    // A fresh empty carousel replaces the old one before the goods go, because the old tickets
    // point at those goods. A null carousel stays null.
    if (m_carousel) {
        m_carousel = std::make_unique<CCarousel>(m_core, &m_owner);
    }
    // g_pSubCarousel points into an item's own carousel, so it is cleared whenever it belongs to
    // goods that are about to be destroyed.
    for (const CGoodsList& list : m_goods)
        for (const auto& item : list)
            if (item->m_ownCarousel.get() == g_pSubCarousel) g_pSubCarousel = nullptr;
    m_goods.clear();
    m_bankBar.reset();
    m_work.Release();
    return 0;
}
