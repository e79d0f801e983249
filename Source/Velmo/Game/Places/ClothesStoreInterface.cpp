// SPDX-License-Identifier: GPL-3.0-or-later
// The clothes store's life cycle: its layout, the four catalogues and their
// card rows, the work windows, and what a load or release touches.
#include "ClothesStoreInterface.h"

#include "CardScroller.h"
#include "Clothes.h"
#include "CurveMan.h"
#include "Place.h"
#include "PlaceInterface.h"
#include "UniCard.h"
#include "qelcore/Log.h"
#include "qelcore/Xml.h"
#include "qelgame/GUIButton.h"
#include "qelgame/GUILabel.h"
#include "qelgame/GameCore.h"
#include "qelgame/TextManager.h"
#include "qelgame/TriangleObject3D.h"

CClothesStoreInterface* CClothesStoreInterface::s_current = nullptr;
int CClothesStoreInterface::s_lastPicked[kSlots] = {-1, -1, -1, -1};
CColorObj* CClothesStoreInterface::s_paintPart = nullptr;
CArticle* CClothesStoreInterface::s_paintArticle = nullptr;
qelgame::CStaticObject3D* CClothesStoreInterface::s_paintCard = nullptr;
CColorObj* CClothesStoreInterface::s_figureParts[kSlots] = {};
int CClothesStoreInterface::s_lastScrollerState[kSlots] = {};

namespace {
const wchar_t* const kSlotNames[CClothesStoreInterface::kSlots] = {L"Accesories", L"Torso", L"Pants", L"Shoes"};

void LogLoadFailure(const std::wstring& path, qelcore::SourcePlace where = qelcore::SourcePlace::current()) {
    qelcore::InitError(L"Load %s", path.c_str());
    qelcore::ErrorAddFileAndLine(where);
    qelcore::AddDebugError();
}
} // namespace

CClothesStoreInterface::CClothesStoreInterface(qelgame::CGameCore* core, CPlace* place)
    : qelgame::CGUIForm(core, nullptr), m_place(place)
{
    BuildCurves();
    SetOpeningChain();
    SetVisible(0);
}

CClothesStoreInterface::~CClothesStoreInterface()
{
    ReleaseItems();
    if (s_current == this) s_current = nullptr;
}

void CClothesStoreInterface::FindChildren()
{
    auto button = [this](const std::wstring& name) { return GetChildAs<qelgame::CGUIButton>(name); };
    m_background = GetChild(L"Background");
    m_persBase = GetChild(L"PersImageBase");
    for (int s = 0; s < kSlots; ++s) {
        const std::wstring part = kSlotNames[s];
        m_backs[s] = GetChild(L"Back" + part);
        const std::wstring left = L"BLeft" + part, right = L"BRight" + part;
        const std::wstring paint = L"BPaint" + std::to_wstring(s), undress = L"BUndress" + std::to_wstring(s);
        m_left[s] = button(left);
        m_right[s] = button(right);
        m_paint[s] = button(paint);
        m_undress[s] = button(undress);
        // The arrows turn their row at once; the rest is taken in HandleButtons' order.
        BindClick(left, [this, s] {
            if (m_scrollers[s]) m_scrollers[s]->StepForward(0.75f);
        });
        BindClick(right, [this, s] {
            if (m_scrollers[s]) m_scrollers[s]->StepBack(0.75f);
        });
        BindClick(paint, [this, s] { m_clicks.paint = s; });
        BindClick(undress, [this, s] {
            if (UndressAllowed(s)) TakeOff(s);
        });
    }
    m_exit = button(L"BExit");
    BindClick(L"BExit", [this] { m_clicks.exit = true; });
}

void CClothesStoreInterface::LoadForm(int set)
{
    ReleaseItems();
    m_set = set;
    if (qelgame::CGUIForm::Load(std::wstring(kLayoutFile), 3) != 0) LogLoadFailure(kLayoutFile);
    else FindChildren();

    const std::wstring gender = set == 1 ? L"Male" : L"Female";
    for (int s = 0; s < kSlots; ++s)
        LoadItems(kStuffFolder + gender + kSlotNames[s] + L".xml", m_cards[s], m_core);
    BuildScrollers();

    m_workPopup = std::make_unique<CDoYouWantWorkWin>(m_core, this);
    m_workPopup->LoadForm();
    m_workPopup->SetVisible(0);
    m_workingWin = std::make_unique<CWorkingWin>(m_core, this);
    m_workingWin->LoadForm();
    m_workingWin->SetVisible(0);
    qelgame::CTextManager* texts = m_core ? m_core->GetTextManager() : nullptr;
    if (texts && m_workingWin->Label(CWorkingWin::kLTitle))
        m_workingWin->Label(CWorkingWin::kLTitle)->SetText(texts->GetText(L"k_places", L"mag_odejda"));
    m_lastBrowseSound = -1;
    SetVisible(0);
}

void CClothesStoreInterface::LoadItems(const std::wstring& path, CardList& cards, qelgame::CGameCore* core)
{
    qelxml::CXmlDocument doc;
    const TiXmlElement* root = doc.Load(path) ? doc.Root() : nullptr;
    if (!root || qelxml::ElementName(root) != L"Items") {
        LogLoadFailure(path);
        return;
    }
    for (const TiXmlElement* e = qelxml::FirstChildElementAny(root); e; e = qelxml::NextSiblingElementAny(e)) {
        auto clothes = std::make_unique<CClothes>();
        clothes->Load(e, core);
        auto card = std::make_unique<CUniCard>(core);
        card->SetSubject(clothes.release());   // the card's offer is released with the card list
        card->LoadFromXml();
        cards.push_back(std::move(card));
    }
}

void CClothesStoreInterface::BuildScrollers()
{
    for (int s = 0; s < kSlots; ++s) {
        const float z = kRowZ[s];
        const CardList& cards = m_cards[s];
        auto scroller = std::make_unique<CCardScroller>(m_core, static_cast<int>(cards.size()));
        using qelmath::Vec3;
        scroller->SetMainCurve(new CCurveMan(1.0f, {Vec3(-419, 0, z), Vec3(-419, 600, z), Vec3(-419, 600, z),
                                                    Vec3(181, 600, z), Vec3(181, 600, z), Vec3(181, 0, z)}));
        scroller->SetScaleCurveA(new CCurveMan(1.0f, {Vec3(0.45f, 0, 0), Vec3(1.7f, 0, 0), Vec3(0.45f, 0, 0)}));
        scroller->SetSpacing(0.132f);
        scroller->SetFollow(16.0f);
        for (const auto& card : cards) scroller->AppendCardObject(card->GetCardTrigger());
        m_scrollers[s] = std::move(scroller);
        m_drawOrder[s].resize(cards.size());
        m_textsShown[s].assign(cards.size(), 0);
        m_depthKeys[s].resize(cards.size());
        SortDrawOrder(s);
    }
}

void CClothesStoreInterface::ReleaseItems()
{
    for (CardList& cards : m_cards) {
        for (auto& card : cards) delete card->GetSubject();
        cards.clear();
    }
    for (int s = 0; s < kSlots; ++s) {
        m_drawOrder[s].clear();
        m_textsShown[s].clear();
        m_depthKeys[s].clear();
        m_scrollers[s].reset();
    }
    m_workPopup.reset();
    m_workingWin.reset();
}

int CClothesStoreInterface::Load(int flags)
{
    qelgame::CGUIForm::Load(flags);
    for (CardList& cards : m_cards)
        for (auto& card : cards) card->Load(flags);
    return 1;
}

int CClothesStoreInterface::UnLoad(int flags)
{
    qelgame::CGUIForm::UnLoad(flags);
    for (CardList& cards : m_cards)
        for (auto& card : cards) card->UnLoad(flags);
    return 1;
}

void CClothesStoreInterface::ReInit()
{
    qelgame::CGUIForm::ReInit();
    for (CardList& cards : m_cards)
        for (auto& card : cards) card->ReInit();
}

int CClothesStoreInterface::WorkBuildingType() const { return m_place ? m_place->m_buildingType : 0; }
ICurtainTarget* CClothesStoreInterface::WorkPlaceTarget() { return m_place; }
ICurtainTarget* CClothesStoreInterface::CityMapTarget() { return CPlaceInterface::s_cityMapTarget; }
void CClothesStoreInterface::RenderStatusBars() { CPlaceInterface::RenderBars(); }

void CClothesStoreInterface::ShowWorkPopup()
{
    if (m_workPopup) m_workPopup->SetVisible(1);
}

void CClothesStoreInterface::ShowWorkingWin()
{
    if (m_workingWin) m_workingWin->SetVisible(1);
}
