// SPDX-License-Identifier: GPL-3.0-or-later
// The social network: its life cycle (the layout, the tabs, the bars, the engine
// load and unload, the release), opening and closing, its frame and its career part.
#include "Pacebook.h"

#include <cmath>
#include <algorithm>
#include <cstdio>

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
#include "Blind.h"
#include "HomeInterface.h"
#include "MainFrame.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "TutorialHints.h"
#include "UniHint.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelcore/StringUtil.h"
#include "GameFlow.h"
#include "PacebookFigure.h"
#include "PacebookTab.h"
#include "Place.h"
#include "PlaceInterface.h"
#include "Bar.h"
#include "qelcore/InputSystem.h"
#include "qelcore/RenderSystem.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/TextManager.h"
#include "TabCareer.h"
#include "WipeMark.h"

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

// Opening and closing the social network, its tab selection, its ways back
// (to the map or to the home it was opened from) and what a new player resets.
void CPacebook::Show()
{
    m_closed = 0;
    Refresh();
}

void CPacebook::Refresh()
{
    SetVisible(1);
    if (g_pPersonage && m_userName) {
        const SPersonageData& d = g_pPersonage->Data();
        m_userName->SetText(qelcore::ReadUtf16Field(d.name, std::size(d.name)));
    }
    m_zoom->Reset();
    m_zoom->Start();
    MarkFriendCards();
    // After a level-up or a change of player the selected friend's texts are stale.
    if (CTabFriends* friends = FriendsTab(); friends && g_pPersonage) friends->Refresh();
    m_closed = 0;
    // A level already decided acts as the screen opens.
    if (CTabTasks* tasks = TasksTab()) tasks->Update(0.0f, nullptr);
    CheckCareerCards();
    if (g_pUniHint && g_pUniHint->m_shown) g_pUniHint->Hide();
}

// Friends of earlier levels are met, the current level's friend is the current one, the rest unknown.
void CPacebook::MarkFriendCards()
{
    if (!FriendsTab() || !g_pPersonage) return;
    const int level = g_pPersonage->Data().level;
    const int count = static_cast<int>(g_FriendCards.size());
    for (int i = 0; i < count; ++i) {
        CFriendCard* card = g_FriendCards[static_cast<size_t>(i)];
        if (!card) continue;
        if (i < level) card->SetState(CFriendCard::kMet);
        else if (level < count) card->SetState(i == level ? CFriendCard::kCurrent : CFriendCard::kUnknown);
    }
}

void CPacebook::Hide()
{
    m_closed = 1;
    Close();
    if (!m_menuRequested && g_pMainFrame && g_pPersonage && g_pPersonage->Data().tutorialStep == 12) {
        if (qelgame::CStaticObject3D* anchor = g_pMainFrame->GetHintAnchor()) {
            const qelmath::Vec3 p = anchor->GetPosition3D();
            g_TutorialHints.ShowNextHint(p.x, p.y, p.z, 1, 1, 4);
            CPersonageFields fields(g_pPersonage->Data());
            fields.TutorialPrompt(0) = 0;
            fields.TutorialPrompt(1) = 0;
        }
    }
    if (CTabTasks* tasks = TasksTab()) tasks->ReleaseEffects();
}

void CPacebook::Close()
{
    SetVisible(0);
    if (m_returnMode == kReturnToMap) {
        if (g_pMainFrame) g_pMainFrame->SetVisible(1);
        CVelmo::ShowBuildings();
        // The level's tasks are all done: the next level starts from empty bars.
        if (g_pPersonage && std::abs(g_pPersonage->Data().taskBar - 1.0f) < 0.01f)
            if (CTabTasks* tasks = TasksTab()) tasks->ResetForNextLevel();
    } else if (m_returnHome) {
        m_returnHome->SetVisible(1);
    }
    m_closed = 1;
}

void CPacebook::HideTabs()
{
    for (qelgame::CGUIBaseObject* button : m_tabButtons)
        if (button) button->SetEnable(1);
}

void CPacebook::SelectTab(int tab)
{
    if (tab < 0 || tab >= kTabCount) return;
    m_currentTab = tab;
    HideTabs();
    if (qelgame::CGUIBaseObject* button = m_tabButtons[static_cast<size_t>(tab)]) button->SetEnable(0);
    if (tab == kTabCareer) CheckCareerCards();
}

void CPacebook::SetReturnHome(CHomeInterface* home)
{
    m_returnHome = home;
    m_returnMode = home ? kReturnToHome : kReturnToMap;
}

// The social network's frame: its buttons and tabs (inert while a letter is
// up), the pop-in, the bars and the money, the tab hints, and its drawing.
namespace {
const wchar_t* const kTabHints[CPacebook::kTabCount] = {L"t_hint_about_pacetab_career", L"t_hint_about_pacetab_tasks",
                                                        L"t_hint_about_pacetab_friends", L"t_hint_about_pacetab_stats"};
const wchar_t* const kCareerLockedHint = L"t_hint_pacetab_career_locked";
const qelmath::Vec3 kFigureAt(-380.0f, 0.0f, 110.0f);

void Draw(qelgame::CBaseObject* object)
{
    if (object) object->Render();
}
} // namespace

int CPacebook::Update(float dt, qelgame::CMouseCursor* cursor)
{
    if (GetVisible() && !LetterVisible()) UpdateControls(dt, cursor);
    UpdateLetters(dt, cursor);
    return 0;
}

void CPacebook::UpdateControls(float dt, qelgame::CMouseCursor* cursor)
{
    UpdateTutorial();
    m_mapRequested = false;
    qelgame::CGUIForm::Update(dt, cursor);   // the buttons' handlers
    // Escape leaves the network the way its map button does; while a front menu
    // is over the network the key is that menu's.
    qelcore::CInputSystem* input = m_core ? m_core->GetInput() : nullptr;
    const bool escape = IGameFlow::Current().State() == GS_WORLD && input &&
                        input->IsVKey(qelcore::vk::ESCAPE, qelcore::INPUT_PRESSED);
    if (m_mapRequested || escape) UpdateMapButton();
    m_mapRequested = false;
    if (CPacebookTab* tab = Tab(m_currentTab)) tab->Update(dt, cursor);
    UpdateZoom(dt);
    UpdateBars(dt);
    UpdateTabHints(cursor);
}

void CPacebook::UpdateTutorial()
{
    if (!g_pPersonage) return;
    const int step = g_pPersonage->Data().tutorialStep;
    CTabTasks* tasks = TasksTab();
    // Every task done: the level-won screen comes next and its hint names the next level's tasks there.
    if (step == 11 && g_pPersonage->Data().taskBar >= 1.0f) return;
    if (step == 11 && tasks) {
        const qelmath::Vec3& p = tasks->LastIconPosition();
        g_TutorialHints.ShowNextHint(p.x, p.y, p.z, 0, 1, 8);
    } else if (step == 11 || step == 12) {
        g_TutorialHints.ShowNextHint(0.0f, 0.0f, 0.0f, 1, 1, 4);
    }
}

void CPacebook::UpdateMapButton()
{
    m_menuRequested = 0;
    if (g_pPersonage) {
        int& step = g_pPersonage->Data().tutorialStep;
        if (step == 13) g_TutorialHints.FinishHint();
        else if (step == 12) {
            g_TutorialHints.FinishHint();
            ++step;
        }
    }
    if (!g_blind) return;
    if (m_returnMode == kReturnToMap) {
        CTabTasks* tasks = TasksTab();
        const CBar* your = tasks ? tasks->YourBar() : nullptr;
        const CBar* rival = tasks ? tasks->RivalBar() : nullptr;
        // Tasks done and the rival not there yet: the way back passes the level-won screen.
        const bool won = your && your->m_target >= your->m_maximum && your->m_maximum > 0.0f && g_pPersonage &&
                         g_pPersonage->Data().level < 21 && rival &&
                         std::abs(rival->GetProgress() - rival->m_maximum) >= 1.0f;
        ICurtainTarget* wonScreen = won && CMainFrame::s_endScreen ? CMainFrame::s_endScreen(CBlind::kSlotYouWin, -1) : nullptr;
        if (wonScreen) g_blind->FillAndStart({{CBlind::kSlotPacebook, this}, {CBlind::kSlotYouWin, wonScreen}}, 1.0f, 7.0f, 0.1f);
        else g_blind->FillAndStart({{CBlind::kSlotMainFrame, g_pMainFrame}, {CBlind::kSlotPacebook, this}}, 1.0f, 7.0f, 0.1f);
    } else if (m_returnHome && m_returnHome->Place()) {
        if (g_blind->FillAndStart({{CBlind::kSlotPacebook, this}, {CBlind::kSlotPlace, m_returnHome->Place()}}, 1.0f,
                                  7.0f, 0.1f) &&
            g_pPersonage) {
            g_pPersonage->Data().dayState = CPersonage::kDayInPlace;
            CPersonageFields(g_pPersonage->Data()).InPlaceMarker() = 1;
        }
    }
}

void CPacebook::OpenMenu()
{
    m_menuRequested = 1;
    if (m_core && m_core->GetInput()) m_core->GetInput()->ClearAllState();
    IGameFlow::Current().RequestState(GS_ESC, GS_WORLD);
}

void CPacebook::ChooseTab(int tab)
{
    if (g_pPersonage && g_pPersonage->Data().tutorialStep == 12) g_TutorialHints.FinishHint();
    SelectTab(tab);
    if (m_core && m_core->GetSound()) m_core->GetSound()->Play(L"Obraz", 0.0f, 1);
}

void CPacebook::UpdateZoom(float dt)
{
    m_zoom->Update(dt);
    const float x = m_zoom->GetCurrentPoint().x;
    SetScaleX(x);
    SetScaleY(x);
    m_dayTime->SetScaleX(x);
    m_dayTime->SetScaleY(x);
    m_moneyBack->SetScale(x, x, x);
    m_money->SetScale(x, x, x);
    for (CPacebookTab* tab : m_tabs) {
        if (!tab) continue;
        tab->SetScale(x, x, x);
        tab->SetScaleX(x);
        tab->SetScaleY(x);
    }
}

void CPacebook::UpdateBars(float dt)
{
    if (!g_pPersonage) return;
    if (CBarRubber* hud = g_pPersonage->m_pDayTimeBar) {
        m_dayTime->SetProgress(hud->GetProgress());
        m_dayTime->SetCapacity(hud->GetCapacity());
    }
    m_dayTime->Update(dt, nullptr, 0);
    m_moneyBack->Update(dt, nullptr);
    const int money = CWallet::Shown(g_pPersonage->Data().money);
    if (money != m_moneyShown) {
        m_moneyShown = money;
        wchar_t text[32];
        std::swprintf(text, 32, L"$%d", money);
        m_money->SetText(std::wstring(text));
    }
    m_money->Update(dt, nullptr);
    if (qelgame::CGUIBaseObject* career = m_tabButtons[kTabCareer]) {
        if (g_pPersonage->Data().careerChapters[0] < 0 || !Tab(kTabCareer)) {
            career->SetAlpha(0.5f);
            career->SetEnable(0);
        } else if (m_currentTab != kTabCareer) {
            career->SetAlpha(1.0f);
            career->SetEnable(1);
        }
    }
}

// The hint of the tab button under the cursor; a disabled one (the current tab, or the career
// before its first chapter) is hinted too, the locked career saying when it opens.
void CPacebook::UpdateTabHints(qelgame::CMouseCursor* cursor)
{
    const bool careerLocked = g_pPersonage && g_pPersonage->Data().careerChapters[0] < 0;
    const qelgame::CGUIBaseObject* pointed = nullptr;
    const wchar_t* key = nullptr;
    for (int i = 0; i < kTabCount && !pointed; ++i) {
        const qelgame::CGUIBaseObject* button = m_tabButtons[static_cast<size_t>(i)];
        if (!button || !(button->IsHover() || (!button->GetEnable() && IsPointedAt(button, cursor)))) continue;
        pointed = button;
        key = i == kTabCareer && careerLocked ? kCareerLockedHint : kTabHints[i];
    }
    m_tabHint.Update(m_core, pointed, key);
}

void CPacebook::UpdateLetters(float dt, qelgame::CMouseCursor* cursor)
{
    for (int which : {1, 0})
        if (qelgame::CGUIBaseObject* letter = LetterWindow(which)) letter->Update(dt, cursor);
}

int CPacebook::Render()
{
    if (!GetVisible()) return 0;
    Draw(m_back);
    for (qelgame::CGUIBaseObject* button : m_tabButtons) Draw(button);
    Draw(m_tabBack);
    Draw(m_tabButtons[static_cast<size_t>(m_currentTab)]);
    Draw(Tab(m_currentTab));
    for (qelgame::CGUIBaseObject* child : {m_head, static_cast<qelgame::CGUIBaseObject*>(m_userName), m_bMenu, m_bMap})
        Draw(child);
    qelcore::CRenderSystem* render = m_core ? m_core->GetRender() : nullptr;
    if (render) render->SetZEnable(true);
    Draw(m_headIcon);
    DrawPlayerFigure(kFigureAt);
    if (render) render->SetZEnable(false);
    Draw(m_furniture);
    m_dayTime->Render();
    Draw(m_moneyBack);
    Draw(m_money);
    for (int which : {1, 0}) Draw(LetterWindow(which));
    return 0;
}

// The social network's career part: the career tab, the cards a work shift or
// the network's opening finds reached, the new chapter's cards, and the cards'
// saved states (done, target and current place) in the player's record.
CPacebookTab* CPacebook::MakeCareerTab(qelgame::CGameCore* core) { return new CTabCareer(core); }

CTabCareer* CPacebook::CareerTab() const { return dynamic_cast<CTabCareer*>(m_tabs[kTabCareer]); }

void CPacebook::ShowCareerTab()
{
    SelectTab(kTabCareer);
    if (qelgame::CGUIBaseObject* button = m_tabButtons[kTabCareer]) button->SetAlpha(1.0f);
    m_returnMode = kReturnToMap;
}

void CPacebook::CheckCareerCards()
{
    if (CTabCareer* career = CareerTab(); career && g_pPersonage && g_pPersonage->Data().careerChapters[0] >= 0)
        career->CheckReachedCards();
}

bool CPacebook::OpenNewCareerChapter()
{
    CTabCareer* career = CareerTab();
    if (!career || !g_pPersonage) return false;
    CPersonageFields fields(g_pPersonage->Data());
    if (fields.CareerChapter() <= fields.CareerChapterShown()) return false;
    fields.CareerChapterShown() = fields.CareerChapter();
    ShowCareerTab();
    career->CheckReachedCards();
    career->OpenCardsUpToChapter();
    return true;
}

bool CPacebook::OnJobChanged(ICurtainTarget* place)
{
    CTabCareer* career = CareerTab();
    // A card counts as reached only when the network can open for it: under a busy curtain it is
    // left for the next check (the next shift or the network's own opening), which then shows it.
    if (!career || !g_blind || g_blind->m_alpha != 0.0f || career->CheckReachedCards() == 0) return false;
    if (!g_blind->FillAndStart({{place ? CBlind::kSlotPlace : CBlind::kSlotMainFrame,
                                 place ? place : static_cast<ICurtainTarget*>(g_pMainFrame)},
                                {CBlind::kSlotPacebook, this}},
                               1.0f, 7.0f, 0.1f))
        return false;
    // A chapter not yet shown brings its cards to their places first, as the network's button does: a
    // loaded record may still hold an earlier chapter's places, and its rows would stand on each other.
    if (!OpenNewCareerChapter()) ShowCareerTab();
    return true;
}

void CPacebook::ResetForUser()
{
    SelectTab(kTabTasks);
    if (CTabFriends* friends = FriendsTab(); friends && g_pPersonage) friends->Refresh();
    CTabCareer* career = CareerTab();
    if (!career || !g_pPersonage) return;
    career->ResetCards();
    SPersonageData& d = g_pPersonage->Data();
    const int chapter = std::min(d.careerChapters[0], CTabCareer::kRows - 1);
    for (int r = 0; r <= chapter; ++r)
        for (int b = 0; b < CTabCareer::kBranches; ++b) {
            CCareerCard& card = career->Card(r, b);
            card.m_targetPosition = 0.33f * static_cast<float>(chapter - r + 1);
            card.m_currentPosition = card.m_targetPosition - 0.01f;
            if (CCurveMan* curve = card.EnvelopeCurve()) curve->SetT(0.999f);
        }
    for (int r = 0; r < CTabCareer::kRows; ++r)
        for (int b = 0; b < CTabCareer::kBranches; ++b) {
            const int i = r * CTabCareer::kBranches + b;
            CCareerCard& card = career->Card(r, b);
            // A record written before the career tab existed keeps the chapter's places.
            // A saved card that had arrived still slides its last step: only a slide puts its picture,
            // trigger and envelope in place, and a card left at rest would be drawn nowhere.
            if (d.careerCardValuesA[i] > 0.0f) {
                card.m_targetPosition = d.careerCardValuesA[i];
                card.m_currentPosition = std::min(d.careerCardValuesB[i], card.m_targetPosition - 0.01f);
            }
            if (d.careerCards[i]) card.RestoreDone();
        }
}

void CPacebook::StoreCareerCards()
{
    CTabCareer* career = CareerTab();
    if (!career || !g_pPersonage) return;
    SPersonageData& d = g_pPersonage->Data();
    for (int r = 0; r < CTabCareer::kRows; ++r)
        for (int b = 0; b < CTabCareer::kBranches; ++b) {
            const int i = r * CTabCareer::kBranches + b;
            const CCareerCard& card = career->Card(r, b);
            d.careerCards[i] = card.m_done;
            d.careerCardValuesA[i] = card.m_targetPosition;
            d.careerCardValuesB[i] = card.m_currentPosition;
        }
}
