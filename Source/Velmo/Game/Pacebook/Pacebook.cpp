// SPDX-License-Identifier: GPL-3.0-or-later
// The social network's life cycle: construction, the layout, the tabs and the
// bars, the engine load and unload, and the release.
#include "Pacebook.h"

#include "BarRubber.h"
#include "CurveMan.h"
#include "FriendCard.h"
#include "TabFriends.h"
#include "TabStats.h"
#include "TabTasks.h"
#include "qelcore/Log.h"
#include "qelcore/Xml.h"
#include "qelgame/GUIBackground.h"
#include "qelgame/GUILabel.h"
#include "qelgame/StaticObject3D.h"

std::array<qelgame::CStaticObject3D*, 21> g_FriendAvatars{};
CPacebook::SLetterHooks CPacebook::s_letters;

namespace {
// The tab buttons in tab order.
constexpr std::array<const wchar_t*, CPacebook::kTabCount> kTabButtonNames{L"BMenuCareer", L"BMenuTasks",
                                                                           L"BMenuFriends", L"BMenuStats"};
} // namespace

CPacebook::CPacebook(qelgame::CGameCore* core)
    : qelgame::CGUIForm(core, nullptr),
      m_zoom(new CCurveMan(4.0f, {qelmath::Vec3(0.95f, 0.0f, 0.0f), qelmath::Vec3(1.05f, 0.0f, 0.0f),
                                  qelmath::Vec3(1.0f, 0.0f, 1.0f)})),
      m_dayTime(new CBarRubber(core)), m_moneyBack(new qelgame::CGUIBackground(core)),
      m_money(new qelgame::CGUILabel(core))
{
}

CPacebook::~CPacebook()
{
    delete m_dayTime;
    delete m_zoom;
    delete m_moneyBack;
    delete m_money;
    ReleaseForm();
}

int CPacebook::LoadForm()
{
    ReleaseForm();
    // The career tab comes with the careers; until then tab 0 stays empty.
    m_tabs = {MakeCareerTab(m_core), new CTabTasks(m_core), new CTabFriends(m_core), new CTabStats(m_core)};
    for (CPacebookTab* tab : m_tabs)
        if (tab) tab->LoadForm();
    g_FriendAvatars.fill(nullptr);
    if (FriendsTab())
        for (size_t i = 0; i < g_FriendCards.size() && i < g_FriendAvatars.size(); ++i)
            if (g_FriendCards[i] && g_FriendCards[i]->LargeAvatar()) g_FriendAvatars[i] = g_FriendCards[i]->LargeAvatar();
    if (qelgame::CGUIForm::Load(std::wstring(kLayoutFile), 1) < 0) {
        qelcore::InitError(L"Load %s", kLayoutFile);
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
    } else {
        KorectOpornPoint3D(qelmath::Vec3(0.0f, 0.0f, 0.0f), 1);
        FindChildren();
        BindButtons();
    }
    if (s_letters.create) s_letters.create(m_core);
    SelectTab(kTabTasks);
    LoadBars();
    m_headIcon = new qelgame::CStaticObject3D(m_core);
    if (m_headIcon->LoadModel(L"Vm_soc_menu_01.QELM", L"head_top_ico_alfa", 9, 0) > 0) {
        qelmath::Vec3 p = m_headIcon->GetPosition3D();
        p.y = 710.0f;
        m_headIcon->SetPosition3D(p);
    } else {
        delete m_headIcon;
        m_headIcon = nullptr;
    }
    m_closed = 1;
    SetVisible(0);
    return 0;
}

void CPacebook::FindChildren()
{
    m_furniture = GetChild(L"Furniture");
    m_back = GetChild(L"Back");
    m_head = GetChild(L"Head");
    m_tabBack = GetChild(L"TabBack");
    m_bMenu = GetChild(L"BMenu");
    m_bMap = GetChild(L"BMap");
    for (size_t i = 0; i < kTabButtonNames.size(); ++i) m_tabButtons[i] = GetChild(kTabButtonNames[i]);
    m_userName = GetChildAs<qelgame::CGUILabel>(L"LUserName");
}

void CPacebook::BindButtons()
{
    BindClick(L"BMenu", [this] { OpenMenu(); });
    BindClick(L"BMap", [this] { m_mapRequested = true; });
    for (int i = 0; i < kTabCount; ++i) BindClick(kTabButtonNames[static_cast<size_t>(i)], [this, i] { ChooseTab(i); });
}

void CPacebook::LoadBars()
{
    qelxml::CXmlDocument doc;
    if (!doc.Load(kBarsFile) || !doc.Root()) {
        qelcore::InitError(L"%s don't loaded.", kBarsFile);
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
        return;
    }
    for (TiXmlElement* e = qelxml::FirstChildElementAny(doc.Root()); e; e = qelxml::NextSiblingElementAny(e)) {
        const std::wstring name = qelxml::ElementName(e);
        if (name == L"DayTime") {
            m_dayTime->LoadAndReset(e);
        } else if (name == L"MoneyBack" && m_moneyBack->Load(e, 3) < 0) {
            qelcore::InitError(L"MoneyBack loading.");
            qelcore::ErrorAddFileAndLine();
            qelcore::AddDebugError();
        } else if (name == L"Money" && m_money->Load(e, 3) < 0) {
            qelcore::InitError(L"Money loading.");
            qelcore::ErrorAddFileAndLine();
            qelcore::AddDebugError();
        }
    }
    m_moneyShown = -1;
}

qelgame::CGUIBaseObject* CPacebook::LetterWindow(int which)
{
    return CPacebook::s_letters.window ? CPacebook::s_letters.window(which) : nullptr;
}

bool CPacebook::LetterVisible()
{
    for (int which : {0, 1})
        if (qelgame::CGUIBaseObject* letter = LetterWindow(which); letter && letter->GetVisible()) return true;
    return false;
}

int CPacebook::Load(int flags)
{
    qelgame::CGUIForm::Load(flags);
    for (int which : {1, 0})
        if (qelgame::CGUIBaseObject* letter = LetterWindow(which)) letter->Load(flags);
    if (m_headIcon) m_headIcon->Load(flags);
    for (CPacebookTab* tab : m_tabs)
        if (tab) tab->Load(flags);
    return 1;
}

int CPacebook::UnLoad(int flags)
{
    qelgame::CGUIForm::UnLoad(flags);
    for (int which : {1, 0})
        if (qelgame::CGUIBaseObject* letter = LetterWindow(which)) letter->UnLoad(flags);
    if (m_headIcon) m_headIcon->UnLoad(flags);
    for (CPacebookTab* tab : m_tabs)
        if (tab) tab->UnLoad(flags);
    return 1;
}

void CPacebook::ReInit()
{
    qelgame::CGUIForm::ReInit();
    for (CPacebookTab* tab : m_tabs)
        if (tab) tab->ReInit();
    for (int which : {0, 1})
        if (qelgame::CGUIBaseObject* letter = LetterWindow(which)) letter->ReInit();
    m_moneyBack->ReInit();
    m_money->ReInit();
}

void CPacebook::ReleaseForm()
{
    qelgame::CGUIForm::Release(0);
    m_furniture = m_back = m_head = m_tabBack = m_bMenu = m_bMap = nullptr;
    m_tabButtons = {};
    m_userName = nullptr;
    g_FriendAvatars.fill(nullptr);
    for (CPacebookTab*& tab : m_tabs) {
        delete tab;
        tab = nullptr;
    }
    if (s_letters.release) s_letters.release();
    delete m_headIcon;
    m_headIcon = nullptr;
}

CTabTasks* CPacebook::TasksTab() const { return dynamic_cast<CTabTasks*>(m_tabs[kTabTasks]); }
CTabFriends* CPacebook::FriendsTab() const { return dynamic_cast<CTabFriends*>(m_tabs[kTabFriends]); }
CTabStats* CPacebook::StatsTab() const { return dynamic_cast<CTabStats*>(m_tabs[kTabStats]); }
