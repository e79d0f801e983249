// SPDX-License-Identifier: GPL-3.0-or-later
#include "MapTutorial.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <iterator>
#include <span>

#include "BarRubber.h"
#include "Blind.h"
#include "BootyWin.h"
#include "GiveTrophyWin.h"
#include "LevelTasks.h"
#include "ManOfTheYearWin.h"
#include "MapHud.h"
#include "MapIcons.h"
#include "MessFromFriend.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "TutorialHints.h"
#include "VelmoRegistry.h"
#include "qelgame/GUIBackground.h"
#include "qelgame/StaticObject3D.h"

namespace {

constexpr int kFirstGate = 0, kSecondGate = 1, kThirdGate = 2;
constexpr int kFirstHome = 1, kCityHall = 4, kCafe = 5;

void ShowNext(const qelmath::Vec3& at = {}) { g_TutorialHints.ShowNextHint(at.x, at.y, at.z, 1, 1, 4); }

bool Shown(const qelgame::CGUIForm* window) { return window && window->GetVisible(); }

// The next hint with its arrow on a control of the map.
void ShowAtControl(const qelgame::CGUIBaseObject* control, std::span<const hintplace::SRect> keepFree) {
    float left = 0, bottom = 0, right = 0, top = 0;
    if (control && control->GetRect(left, bottom, right, top))
        g_TutorialHints.ShowNextHintAt(left, bottom, right, top, keepFree);
    else ShowNext();
}

// The rectangle that models span together on screen; false when none is loaded.
bool SpanOf(std::initializer_list<const qelgame::CStaticObject3D*> models, hintplace::SRect& span) {
    bool any = false;
    for (const qelgame::CStaticObject3D* model : models) {
        if (!model) continue;
        qelmath::Vec3 low, high;
        model->GetAABBox(low, high, 1);
        span = any ? hintplace::SRect{std::min(span.left, low.x), std::min(span.bottom, low.z),
                                      std::max(span.right, high.x), std::max(span.top, high.z)}
                   : hintplace::SRect{low.x, low.z, high.x, high.z};
        any = true;
    }
    return any;
}

// A won level's trophies and the next level's letter come first; a hint
// under them could not be read.
bool LevelNewsOver() {
    if (g_pLevelTasks && g_pLevelTasks->LevelNewsPending()) return false;
    return !Shown(g_pGiveTrophyWin) && !Shown(g_pMessFromFriend) && !Shown(g_pManOfTheYearWin);
}

// The hint names two bars, the day time at the top and the satiety at the bottom: its arrow goes
// between them, into the column of bars, and its box keeps off both.
void ShowAtBars(const std::array<hintplace::SRect, 2>& buttons) {
    const CBarRubber* day = g_pPersonage->m_pDayTimeBar;
    const CBar* satiety = g_pPersonage->m_pSatietyBar;
    std::array<hintplace::SRect, 4> free{buttons[0], buttons[1]};
    if (day && satiety && SpanOf({day->m_background, day->m_backgroundForScale, day->m_backgroundForMove}, free[2]) &&
        SpanOf({satiety->m_background}, free[3]) && free[3].top < free[2].bottom)
        g_TutorialHints.ShowNextHintAt(std::min(free[2].left, free[3].left), free[3].top,
                                       std::max(free[2].right, free[3].right), free[2].bottom, free);
    else ShowNext();
}

} // namespace

void CMapTutorial::Update() const {
    if (!g_pPersonage || g_TutorialHints.IsBusy() || g_pPersonage->Data().dayState != 0) return;
    const SPersonageData& d = g_pPersonage->Data();
    CPersonageFields fields(g_pPersonage->Data());
    const std::array<hintplace::SRect, 2> buttons = m_hud.ButtonRects();
    // A hint at a building also keeps the HUD free: it may stand far from its building, where the panels are.
    std::array<hintplace::SRect, 6> hud{buttons[0], buttons[1]};
    const qelgame::CGUIBaseObject* panels[] = {m_hud.m_pGamePanel, m_hud.m_pGamePanel2, m_hud.m_pGamePanel3,
                                               g_pPersonage->m_pMoneyBack};
    for (size_t i = 0; i < std::size(panels); ++i)
        if (hintplace::SRect& r = hud[i + 2]; panels[i]) panels[i]->GetRect(r.left, r.bottom, r.right, r.top);
    const auto showAtBuilding = [&](int type) { g_TutorialHints.ShowNextHintAtBuilding(type, hud); };
    const int home = d.homeType >= 1 && d.homeType <= 3 ? d.homeType : kFirstHome;
    const qelgame::CStaticObject3D* work = m_icons.m_pIconWork;
    switch (d.tutorialStep) {
    case -1: showAtBuilding(kFirstHome); break;
    case 1:
        // The hint asks for the network: its button works and looks it while the hint is up.
        ShowAtControl(m_hud.m_pBPacebook, buttons);
        fields.SocialNetworkButton() = 1;
        break;
    case 2:
        showAtBuilding(kCafe);
        fields.TutorialGate(kFirstGate) = 1;
        break;
    case 6:
        // A level's tasks are read in the social network: the hint names its button.
        ShowAtControl(m_hud.m_pBPacebook, buttons);
        fields.TutorialGate(kFirstGate) = 0;
        break;
    case 7:
        showAtBuilding(home);
        fields.TutorialGate(kSecondGate) = 1;
        break;
    case 16:
        ShowAtBars(buttons);
        fields.SocialNetworkButton() = 1;
        break;
    case 17:
        if (d.daysCounter > 2 && g_blind && !g_blind->m_slots[CBlind::kSlotPacebook]) ShowNext();
        break;
    case 9:
        // The morning's letter first: its OK shows this hint too.
        if (!g_pBootyWin || g_pBootyWin->GetVisible() || !LevelNewsOver()) break;
        showAtBuilding(kCityHall);
        fields.TutorialGate(kThirdGate) = 0;
        fields.SocialNetworkButton() = 0;
        break;
    case 12:
        // The network shows this hint as it closes to the map; when a won level
        // closes it into the won screen instead, the map shows it on return.
        if (work && LevelNewsOver()) {
            ShowNext(work->GetPosition3D());
            fields.TutorialPrompt(0) = 0;
            fields.TutorialPrompt(1) = 0;
        }
        break;
    case 13:
        if (work) ShowNext(work->GetPosition3D());
        fields.TutorialGate(kThirdGate) = 0;
        fields.SocialNetworkButton() = 0;
        break;
    default: break;
    }
}
