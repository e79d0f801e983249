// SPDX-License-Identifier: GPL-3.0-or-later
// The work-or-not popup's frame: the slide, the three choices and the hand-over.
#include "Blind.h"
#include "DoYouWantWorkWin.h"
#include "Pacebook.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "VelmoRegistry.h"
#include "WorkPlaceOwner.h"
#include "qelgame/GUIButton.h"

namespace {
constexpr int kTutorialAskWork = 14;
constexpr int kTutorialChooseWork = 15;
// What the hint on WORK leaves free: the popup's other choices and the pictures of both.
constexpr const wchar_t* kHintKeepClear[] = {L"BDoSomethingElse", L"BExit", L"WorkIco", L"DontWorkIco"};

int TutorialStep() { return g_pPersonage ? g_pPersonage->Data().tutorialStep : -1; }

bool Allowed(int gate) {
    return g_pPersonage && CPersonageFields(g_pPersonage->Data()).TutorialGate(gate) != 0;
}
} // namespace

int CDoYouWantWorkWin::Update(float dt, qelgame::CMouseCursor* cursor) {
    if (GetVisible()) {
        if (GetVisible() != m_shown) {
            m_slide.Reset();
            m_slide.Start();
            m_choice = kNone;
        }
        m_slide.Update(dt);
        if (m_slide.GetState() == CManipulator::kAtEnd && TutorialStep() == kTutorialAskWork && m_owner)
            m_owner->ShowNextHint(m_buttons[kBWork], *this, kHintKeepClear);
        SlideParts();
        UpdateButtons(dt, cursor);   // a click decides
        if (m_choice != kNone) HandOver();
        // The popup comes back after each shift: a career card the shift reached opens the
        // network on its career tab, closing the place.
        else if (g_pPacebook && m_owner) g_pPacebook->OnJobChanged(m_owner->WorkPlaceTarget());
    }
    m_shown = GetVisible();
    return 0;
}

void CDoYouWantWorkWin::SlideParts() {
    const TweenRecord& panel = g_workPopupPanelRecord;
    ApplyBezierTween(m_slide, panel, m_buttons[kBWork], ETweenAxis::Z);
    ApplyBezierTween(m_slide, panel, m_buttons[kBDoSomethingElse], ETweenAxis::Z);
    ApplyBezierTween(m_slide, m_exitRecord, m_buttons[kBExit], ETweenAxis::X);
    ApplyBezierTween(m_slide, panel, m_backs[1], ETweenAxis::Z);
    ApplyBezierTween(m_slide, m_backRecord, m_backs[2], ETweenAxis::Z);
    ApplyBezierTween(m_slide, m_backRecord, m_backs[3], ETweenAxis::Z);
    ApplyBezierTween(m_slide, panel, m_icons[0], ETweenAxis::Z);
    ApplyBezierTween(m_slide, panel, m_icons[1], ETweenAxis::Z);
    if (!m_icons[1]) return;
    const float z = m_icons[1]->GetPosition3D().z;
    for (auto* icon : m_placeIcons)
        if (icon) icon->SetPositionZ3D(z);
}

// A button that does not get its update reports no click.
void CDoYouWantWorkWin::UpdateButtons(float dt, qelgame::CMouseCursor* cursor) {
    if (!g_pPersonage) return;
    if (m_buttons[kBWork]) m_buttons[kBWork]->Update(dt, cursor);
    if (m_buttons[kBDoSomethingElse] && Allowed(kSomethingElseGate)) m_buttons[kBDoSomethingElse]->Update(dt, cursor);
    if (m_buttons[kBExit] && Allowed(kLeaveGate)) m_buttons[kBExit]->Update(dt, cursor);
}

// Only a button that got its update (UpdateButtons: the gates allow it) is clicked.
void CDoYouWantWorkWin::Decide(EButton clicked) {
    if (!g_pPersonage || m_choice != kNone) return;
    if (clicked == kBWork) {
        if (TutorialStep() == kTutorialChooseWork && m_owner) m_owner->FinishHint();
        m_choice = kWork;
    } else if (clicked == kBDoSomethingElse) {
        m_choice = kSomethingElse;
    } else if (clicked == kBExit) {
        Leave();
    }
}

// The overlay curtain closes the place (and this popup with it) and opens the map.
void CDoYouWantWorkWin::Leave() {
    if (!m_owner || !g_pOverlayBlind) return;
    if (ICurtainTarget* map = m_owner->CityMapTarget()) g_pOverlayBlind->m_slots[CBlind::kSlotMainFrame] = map;
    g_pOverlayBlind->Start(1.0f, 7.0f, 0.1f, m_owner->WorkPlaceTarget());
}

void CDoYouWantWorkWin::HandOver() {
    if (m_slide.GetState() == CManipulator::kAtEnd) m_slide.StartBack();
    if (m_slide.GetState() != CManipulator::kIdle || !m_owner) return;
    if (m_choice == kWork) m_owner->ShowWorkingWin();
    else m_owner->OpenOffers();
    SetVisible(0);
}
