// SPDX-License-Identifier: GPL-3.0-or-later
// The social network's frame: its buttons and tabs (inert while a letter is
// up), the pop-in, the bars and the money, the tab hints, and its drawing.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "BarRubber.h"
#include "Blind.h"
#include "CurveMan.h"
#include "GameFlow.h"
#include "HintRecord.h"
#include "HomeInterface.h"
#include "MainFrame.h"
#include "Pacebook.h"
#include "PacebookFigure.h"
#include "PacebookTab.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "Place.h"
#include "PlaceInterface.h"
#include "TabTasks.h"
#include "TutorialHints.h"
#include "UniHint.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "Bar.h"
#include "qelcore/InputSystem.h"
#include "qelcore/RenderSystem.h"
#include "qelgame/GUIBackground.h"
#include "qelgame/GUILabel.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TextManager.h"

namespace {
// Text keys in section "k_hint", indexed by tab number, so their order must match the tab
// constants; UpdateTabHints shows the one for the hovered tab button.
const wchar_t* const kTabHints[CPacebook::kTabCount] = {L"t_hint_about_pacetab_career", L"t_hint_about_pacetab_tasks",
                                                        L"t_hint_about_pacetab_friends", L"t_hint_about_pacetab_stats"};
// Where the player's figure stands, left of the panels; Render draws it between turning the depth
// test on and off.
const qelmath::Vec3 kFigureAt(-380.0f, 0.0f, 110.0f);

// Skips null parts, so Render can list optional members without checking each one.
void Draw(qelgame::CBaseObject* object)
{
    if (object) object->Render();
}
} // namespace

// Buttons, tabs, pop-in and bars run only while the network is visible and no letter is up; the
// letters update on every frame.
int CPacebook::Update(float dt, qelgame::CMouseCursor* cursor)
{
    if (GetVisible() && !LetterVisible()) UpdateControls(dt, cursor);
    UpdateLetters(dt, cursor);
    return 0;
}

void CPacebook::UpdateControls(float dt, qelgame::CMouseCursor* cursor)
{
    UpdateTutorial();
    // Cleared before the buttons' handlers run, so only a map click from this frame counts; the
    // clear after the check keeps the flag from lasting into the next frame.
    m_mapRequested = false;
    qelgame::CGUIForm::Update(dt, cursor);   // the buttons' handlers
    // Escape leaves the network the way its map button does; while a front menu
    // is over the network the key is that menu's.
    qelcore::CInputSystem* input = m_core ? m_core->GetInput() : nullptr;
    // Escape counts only in GS_WORLD; once OpenMenu has requested GS_ESC, the key belongs to that
    // menu.
    const bool escape = IGameFlow::Current().State() == GS_WORLD && input &&
                        input->IsVKey(qelcore::vk::ESCAPE, qelcore::INPUT_PRESSED);
    if (m_mapRequested || escape) UpdateMapButton();
    m_mapRequested = false;
    // Only the current tab is updated, so a hidden tab's cards and hints stay still.
    if (CPacebookTab* tab = Tab(m_currentTab)) tab->Update(dt, cursor);
    UpdateZoom(dt);
    UpdateBars(dt);
}

// Runs every frame: at step 11 the hint points at the tasks tab's last icon, or at the origin when
// there is no tasks tab; at step 12 it points at the origin.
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
    // Clearing this tells Hide that the close came from the map button, not from the menu, so Hide
    // may show its step-12 hint.
    m_menuRequested = 0;
    if (g_pPersonage) {
        int& step = g_pPersonage->Data().tutorialStep;
        // Step 12 also moves the tutorial on to 13; step 13 only finishes its hint.
        if (step == 13) g_TutorialHints.FinishHint();
        else if (step == 12) {
            g_TutorialHints.FinishHint();
            ++step;
        }
    }
    // Without a curtain there is no way back, but any tutorial step change above has already been
    // made.
    if (!g_blind) return;
    if (m_returnMode == kReturnToMap) {
        CTabTasks* tasks = TasksTab();
        const CBar* your = tasks ? tasks->YourBar() : nullptr;
        const CBar* rival = tasks ? tasks->RivalBar() : nullptr;
        // Tasks done and the rival not there yet: the way back passes the level-won screen.
        const bool won = your && your->m_target >= your->m_maximum && your->m_maximum > 0.0f && g_pPersonage &&
                         g_pPersonage->Data().level < 21 && rival &&
                         std::abs(rival->GetProgress() - rival->m_maximum) >= 1.0f;
        // When no end-screen factory is set, or it returns null, the map curtain is used even for
        // a win.
        ICurtainTarget* wonScreen = won && CMainFrame::s_endScreen ? CMainFrame::s_endScreen(CBlind::kSlotYouWin, -1) : nullptr;
        // The won curtain has no main-frame slot: the won screen replaces the map on the way back.
        if (wonScreen) g_blind->FillAndStart({{CBlind::kSlotPacebook, this}, {CBlind::kSlotYouWin, wonScreen}}, 1.0f, 7.0f, 0.1f);
        else g_blind->FillAndStart({{CBlind::kSlotMainFrame, g_pMainFrame}, {CBlind::kSlotPacebook, this}}, 1.0f, 7.0f, 0.1f);
    } else if (m_returnHome && m_returnHome->Place()) {
        // The day state and the in-place marker are set only when the curtain accepted the fill,
        // so a refused curtain leaves the player where they were.
        if (g_blind->FillAndStart({{CBlind::kSlotPacebook, this}, {CBlind::kSlotPlace, m_returnHome->Place()}}, 1.0f,
                                  7.0f, 0.1f) &&
            g_pPersonage) {
            g_pPersonage->Data().dayState = CPersonage::kDayInPlace;
            CPersonageFields(g_pPersonage->Data()).InPlaceMarker() = 1;
        }
    }
}

// Sets the menu flag so Hide skips its tutorial hint, and clears input so the click or key does
// not reach the menu; GS_WORLD is passed as the state to return to.
void CPacebook::OpenMenu()
{
    m_menuRequested = 1;
    if (m_core && m_core->GetInput()) m_core->GetInput()->ClearAllState();
    IGameFlow::Current().RequestState(GS_ESC, GS_WORLD);
}

void CPacebook::ChooseTab(int tab)
{
    // Choosing any tab ends the step-12 hint, but the step itself is not advanced here.
    if (g_pPersonage && g_pPersonage->Data().tutorialStep == 12) g_TutorialHints.FinishHint();
    SelectTab(tab);
    if (m_core && m_core->GetSound()) m_core->GetSound()->Play(L"Obraz", 0.0f, 1);
}

// The pop-in curve's x is the single scale for everything. Example: x of 0.5 draws the network,
// day bar, money and tabs at half size. Tabs get SetScale as well, because CPacebookTab ignores
// SetScaleX and SetScaleY unless a tab overrides them.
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
    // The day bar mirrors the HUD bar's progress and capacity; without a HUD bar it keeps its last
    // values.
    if (CBarRubber* hud = g_pPersonage->m_pDayTimeBar) {
        m_dayTime->SetProgress(hud->GetProgress());
        m_dayTime->SetCapacity(hud->GetCapacity());
    }
    m_dayTime->Update(dt, nullptr, 0);
    m_moneyBack->Update(dt, nullptr);
    const int money = CWallet::Shown(g_pPersonage->Data().money);
    // The text is rebuilt only when the shown amount changes. Example: 1250 becomes "$1250". 32
    // wide chars hold any int.
    if (money != m_moneyShown) {
        m_moneyShown = money;
        wchar_t text[32];
        std::swprintf(text, 32, L"$%d", money);
        m_money->SetText(std::wstring(text));
    }
    m_money->Update(dt, nullptr);
    if (qelgame::CGUIBaseObject* career = m_tabButtons[kTabCareer]) {
        // The career button is dimmed and disabled while careerChapters[0] is negative or there is
        // no career tab. Otherwise it is re-enabled, unless it is the current tab, whose button
        // SelectTab keeps disabled.
        if (g_pPersonage->Data().careerChapters[0] < 0 || !Tab(kTabCareer)) {
            career->SetAlpha(0.5f);
            career->SetEnable(0);
        } else if (m_currentTab != kTabCareer) {
            career->SetAlpha(1.0f);
            career->SetEnable(1);
        }
    }
    UpdateTabHints();
}

// The first hovered tab button wins. The panel is shown or hidden only when that index changes, so
// Show is not called on every frame.
void CPacebook::UpdateTabHints()
{
    int hovered = -1;
    for (int i = 0; i < kTabCount && hovered < 0; ++i) {
        const qelgame::CGUIBaseObject* button = m_tabButtons[static_cast<size_t>(i)];
        if (button && button->IsHover()) hovered = i;
    }
    if (hovered == m_hintedTab || !g_pUniHint) return;
    m_hintedTab = hovered;
    if (hovered < 0) {
        g_pUniHint->Hide();
        return;
    }
    qelgame::CTextManager* texts = m_core ? m_core->GetTextManager() : nullptr;
    // m_hintedTab is already set, so without a text manager no hint is tried again until the hover
    // moves.
    if (!texts) return;
    g_pUniHint->m_maxWidth = 300.0f;
    g_pUniHint->Show({new SHintRecord(texts->GetText(L"k_hint", kTabHints[hovered]), 2, 0, 0, 1, 280.0f)});
    const qelmath::Vec3 at = m_tabButtons[static_cast<size_t>(hovered)]->GetPosition3D();
    // The hint sits 70 units below the button's point.
    g_pUniHint->SetPosition(at.x, at.z - 70.0f, 0);
}

void CPacebook::UpdateLetters(float dt, qelgame::CMouseCursor* cursor)
{
    // Letter 1 updates before letter 0; Render draws them in the same order.
    for (int which : {1, 0})
        if (qelgame::CGUIBaseObject* letter = LetterWindow(which)) letter->Update(dt, cursor);
}

// Painter's order: all tab buttons first, the tab back over them, then the current tab's button
// again so it shows above the back, then the tab's content. The head icon and figure test depth;
// the depth test is off again before the flat parts after them, and the letters come last, over
// everything.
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
