// SPDX-License-Identifier: GPL-3.0-or-later
// The work shift window's frame: the back button's permission, the opening,
// the slide, the work button, the bar, the closing and the bonus label.
#include "Blind.h"
#include "Effect/ParticleEffect.h"
#include "Pacebook.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "WorkPlaceOwner.h"
#include "WorkingWin.h"
#include "qelgame/GUIButton.h"
#include "qelgame/GUILabel.h"
#include "qelgame/StaticObject3D.h"

namespace {

constexpr int kBackGate = 2;   // the tutorial gate that lets the player leave the shift window
constexpr int kTutorialShowShift = 15;
// What the hint on WORK leaves free: the other buttons and the shift's job, wage and bonus.
constexpr const wchar_t* kHintKeepClear[] = {L"BBack",     L"BExit",  L"LTitle",     L"LJob",          L"LJobName",
                                             L"LWage",     L"LWageVal", L"LSomeBonus", L"LSomeBonusVal"};

bool BackAllowed(SPersonageData& d) { return CPersonageFields(d).TutorialGate(kBackGate) != 0; }

} // namespace

int CWorkingWin::Update(float dt, qelgame::CMouseCursor* cursor) {
    if (GetVisible()) {
        UpdateBackButton();
        if (GetVisible() != m_wasShown) Open();
        m_slide.Update(dt);
        SlideParts();
        if (m_slide.GetState() == CManipulator::kAtEnd && g_pPersonage &&
            g_pPersonage->Data().tutorialStep == kTutorialShowShift && m_owner)
            m_owner->ShowNextHint(m_ok, *this, kHintKeepClear);
        qelgame::CGUIForm::Update(dt, cursor);
        SyncBar(dt);
        if (m_closing == 1) StepClosing();
        ShowBonus();
        if (m_coins) m_coins->Update(dt, nullptr);
        if (auto* fx = g_ModuleEffects[kFxWinScreen]) fx->Update(dt, nullptr);
    }
    m_wasShown = GetVisible();
    return 0;
}

void CWorkingWin::UpdateBackButton() {
    if (!g_pPersonage || !m_bBack) return;
    const bool allowed = BackAllowed(g_pPersonage->Data());
    m_bBack->SetAlpha(allowed ? 1.0f : 0.5f);
    m_bBack->SetEnable(allowed ? 1 : 0);
}

void CWorkingWin::Open() {
    if (!m_coins && g_ModuleEffects[kFxMoney2]) {
        // A copy of a burst still playing at the money panel would go on here: it waits for a shift.
        m_coins = g_ModuleEffects[kFxMoney2]->Clone();
        m_coins->Stop(1);
    }
    if (g_pPersonage) {
        const SPersonageData& d = g_pPersonage->Data();
        if (m_labels[kLJobName])
            m_labels[kLJobName]->SetText(std::wstring(d.jobName, d.jobName + std::char_traits<char16_t>::length(d.jobName)));
        if (m_labels[kLWageVal])
            m_labels[kLWageVal]->SetText(L"$" + CVelmo::FormatBigNumber(std::to_wstring(d.jobWage)));
    }
    m_slide.Reset();
    m_slide.Start();
}

void CWorkingWin::SlideParts() {
    ApplyBezierTween(m_slide, g_workPanelRecord, m_ok, ETweenAxis::Z);
    for (auto* part : m_panel) ApplyBezierTween(m_slide, g_workPanelRecord, part, ETweenAxis::Z);
    ApplyBezierTween(m_slide, g_workPanelRecord, m_background, ETweenAxis::Z);
    ApplyBezierTween(m_slide, g_workPanelRecord, m_fill, ETweenAxis::Z);
    ApplyBezierTween(m_slide, m_barRecord, m_pruning, ETweenAxis::Z);
    for (auto* label : m_labels) ApplyBezierTween(m_slide, g_workPanelRecord, label, ETweenAxis::Z);
    ApplyBezierTween(m_slide, m_backRecord, m_bBack, ETweenAxis::X);
}

void CWorkingWin::SyncBar(float dt) {
    if (g_pPersonage)
        if (const float* exp = JobExperience(g_pPersonage->Data(), false); exp && GetProgress() != *exp)
            SetProgress(*exp);
    CBar::Update(dt, nullptr, 0);
}

void CWorkingWin::StepClosing() {
    if (m_slide.GetState() == CManipulator::kAtEnd) m_slide.StartBack();
    if (m_slide.GetState() != CManipulator::kIdle || !m_owner) return;
    if (m_owner->WorkBuildingType() == kOfficeType) {
        // A career card the shifts reached opens the network instead of the map, closing the office.
        if (g_pPacebook && g_pPacebook->OnJobChanged(m_owner->WorkPlaceTarget())) {
            SetVisible(0);
            m_closing = 0;
            return;
        }
        // The office has no popup: back to the map. A busy curtain is asked again next
        // frame, since the controls have slid away and BBack can no longer be pressed.
        if (!g_blind || g_blind->m_alpha != 0.0f) return;
        if (ICurtainTarget* map = m_owner->CityMapTarget()) g_blind->m_slots[CBlind::kSlotMainFrame] = map;
        g_blind->Start(1.0f, 7.0f, 0.1f, m_owner->WorkPlaceTarget());
        // Closed, so that the next office visit opens it (and slides it in) again.
        SetVisible(0);
    } else {
        m_owner->ShowWorkPopup();
        delete m_coins;
        m_coins = nullptr;
        SetVisible(0);
    }
    m_closing = 0;
}

void CWorkingWin::ShowBonus() {
    if (!g_pPersonage || !m_labels[kLSomeBonusVal]) return;
    SPersonageData& d = g_pPersonage->Data();
    const float* exp = JobExperience(d, false);
    const int bonus = exp && *exp >= kExpert ? Bonus(d.jobWage) : -1;
    // A new worker sees no bonus row at all rather than a caption with nothing after it.
    for (qelgame::CGUIBaseObject* part : {static_cast<qelgame::CGUIBaseObject*>(m_labels[kLSomeBonus]),
                                          static_cast<qelgame::CGUIBaseObject*>(m_labels[kLSomeBonusVal]), m_panel[3]})
        if (part) part->SetVisible(bonus >= 0 ? 1 : 0);
    if (bonus == m_bonusShown) return;   // the text is made only when it changes
    m_bonusShown = bonus;
    m_labels[kLSomeBonusVal]->SetText(bonus < 0 ? std::wstring() : CVelmo::FormatBigNumber(L"$" + std::to_wstring(bonus)));
}
