// SPDX-License-Identifier: GPL-3.0-or-later
// The home screen's frame: the panel's slide, the seven buttons, the pending
// action (kitchen or wardrobe), the pet and the sparkles.
#include "ApplyBezierTween.h"
#include "Blind.h"
#include "BootyWin.h"
#include "Effect/ParticleEffect.h"
#include "HomeInterface.h"
#include "Kitchen.h"
#include "MaxAnim.h"
#include "MessageBoxQueue.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "Place.h"
#include "PlaceInterface.h"
#include "PlaceTutorial.h"
#include "VelmoRegistry.h"
#include "qelgame/GUIButton.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/ModelAnimation3D.h"

namespace {

constexpr TweenRecord kPanelRecord{-600.0f, 150.0f, 0.0f};
constexpr float kKitchenFadeSpeed = 7.0f;
constexpr float kMaxRestHours = 10.0f;

constexpr int kTutorialShowPanel = 0;
constexpr int kTutorialShowPanelAgain = 8;
constexpr int kTutorialSleep = 9;
constexpr int kTutorialLeave = 1;

EHomeButton MarkOf(int button) { return static_cast<EHomeButton>(button); }

} // namespace

int CHomeInterface::Update(float dt, qelgame::CMouseCursor* cursor)
{
    const int visible = GetVisible();
    if (visible) {
        if (visible != m_wasVisible) {
            m_tween.Reset();
            m_tween.Start();
        }
        m_tween.Update(dt);
        SlidePanel();
        const int step = g_pPersonage ? g_pPersonage->Data().tutorialStep : -1;
        // The first hint sends the player out to the city, the second to bed; neither box hides a button.
        if (m_tween.GetState() == CManipulator::kAtEnd && (step == kTutorialShowPanel || step == kTutorialShowPanelAgain))
            TutorialShowNextHintAt(m_buttons[step == kTutorialShowPanel ? kExit : kSleep],
                                   {m_buttons[kBook], m_buttons[kSleep], m_buttons[kEat], m_buttons[kRest],
                                    m_buttons[kWear], m_buttons[kAwards], m_buttons[kExit]});
        UpdateButtons(dt, cursor);   // a click runs its button's action
        if (m_wardrobe) m_wardrobe->Update(dt, cursor);
        if (g_pKitchen) g_pKitchen->Update(dt, cursor);
        StepPending(dt);
        UpdatePet(dt);
        UpdateSparkles(dt);
    }
    m_wasVisible = visible;
    return 0;
}

void CHomeInterface::SlidePanel()
{
    ApplyBezierTween(m_tween, kPanelRecord, m_backPanel, ETweenAxis::Z);
    for (size_t i = 0; i < m_backs.size(); ++i) {
        ApplyBezierTween(m_tween, kPanelRecord, m_backs[i], ETweenAxis::Z);
        ApplyBezierTween(m_tween, kPanelRecord, m_icons[i], ETweenAxis::Z);
    }
    for (EButton b : {kSleep, kEat, kRest, kWear, kBook}) ApplyBezierTween(m_tween, kPanelRecord, m_buttons[b], ETweenAxis::Z);
    ApplyBezierTween(m_tween, m_awardsRecord, m_buttons[kAwards], ETweenAxis::X);
    ApplyBezierTween(m_tween, m_exitRecord, m_buttons[kExit], ETweenAxis::X);
}

// A button whose mark is 0 is greyed out and never updated, so it cannot be pressed.
void CHomeInterface::UpdateButtons(float dt, qelgame::CMouseCursor* cursor)
{
    if (!g_pPersonage) return;
    CPersonageFields fields(g_pPersonage->Data());
    for (int b = 0; b < kButtonCount; ++b) {
        qelgame::CGUIButton* button = m_buttons[static_cast<size_t>(b)];
        if (button && fields.HomeButton(MarkOf(b))) button->Update(dt, cursor);
    }
}

bool CHomeInterface::CurtainFree() const { return g_blind && m_place && g_blind->m_alpha == 0.0f; }

void CHomeInterface::StartCurtain(int slot, ICurtainTarget* target)
{
    if (!CurtainFree()) return;
    g_blind->m_slots[slot] = target;
    g_blind->Start(1.0f, 7.0f, 0.1f, m_place);
}

// Without a fridge there is nothing to eat: the player is told where to get one.
void CHomeInterface::OpenKitchen()
{
    if (g_pPersonage && CKitchen::FridgeLevel(CPersonageFields(g_pPersonage->Data()).FridgeModel()) < 0) {
        ShowMessage(L"NoFridge", 1);
        return;
    }
    m_tween.StartBack();
    m_pending = kPendingEat;
}

// Every way out of the home waits for a free curtain: a busy one would drop the
// change of screen while the day state had already changed.
void CHomeInterface::Sleep()
{
    if (!g_pPersonage || !CurtainFree()) return;
    SPersonageData& d = g_pPersonage->Data();
    if (d.tutorialStep == kTutorialSleep) TutorialFinishHint();
    d.dayState = d.dayTimeLeft <= 0.0f ? CPersonage::kDayNight : CPersonage::kDayFallingAsleep;
    StartCurtain(CBlind::kSlotMainFrame, CPlaceInterface::s_cityMapTarget);
}

// Day time turns into happiness and rest, hour for hour; the needs stay within 0..100.
void CHomeInterface::Rest()
{
    if (!g_pPersonage) return;
    SPersonageData& d = g_pPersonage->Data();
    if (d.dayTimeLeft <= 0.0f) {
        ShowMessage(L"DayTimeIsOver", 1);
        if (m_core && m_core->GetSound()) m_core->GetSound()->Play(L"Konec_dnya", 0.0f, 1);
        return;
    }
    const float hours = std::min(kMaxRestHours, d.dayTimeLeft);
    d.dayTimeLeft -= hours;
    d.happiness = std::clamp(d.happiness + hours, 0.0f, 100.0f);
    d.fatigue = std::clamp(d.fatigue - hours, 0.0f, 100.0f);
    g_pPersonage->MoveHudBarsSmoothly();
    g_pPersonage->SetFlagByName(L"SubTaskRelaxAtHome");
}

void CHomeInterface::OpenBook()
{
    if (!CurtainFree() || !s_openSocialNetwork) return;
    ICurtainTarget* network = s_openSocialNetwork(this);
    if (!network) return;
    StartCurtain(CBlind::kSlotPacebook, network);
    if (g_pPersonage) g_pPersonage->Data().dayState = CPersonage::kDayIdle;
}

void CHomeInterface::OpenAwards()
{
    if (!CurtainFree() || !g_pPersonage || !g_pBootyWin) return;
    g_pPersonage->Data().dayState = CPersonage::kDayIdle;
    g_pBootyWin->SetReturnPlace(m_place->m_buildingType);
    StartCurtain(CBlind::kSlotBooty, g_pBootyWin);
}

void CHomeInterface::Leave()
{
    if (!g_pPersonage || !CurtainFree()) return;
    if (g_pPersonage->Data().tutorialStep == kTutorialLeave) TutorialFinishHint();
    g_pPersonage->Data().dayState = CPersonage::kDayIdle;
    StartCurtain(CBlind::kSlotMainFrame, CPlaceInterface::s_cityMapTarget);
}

void CHomeInterface::StepPending(float dt)
{
    const bool idle = m_tween.GetState() == CManipulator::kIdle;
    if (m_pending == kPendingEat) {
        s_kitchenFade = std::min(1.0f, s_kitchenFade + kKitchenFadeSpeed * dt);
        return;
    }
    if (m_pending == kPendingWear && idle) {
        // Without a wardrobe the panel simply comes back.
        if (!m_wardrobe) m_pending = kPendingNone;
        else if (!m_wardrobe->IsShown()) m_wardrobe->Show();
    }
    if (m_pending == kPendingNone && idle) m_tween.Start();
    s_kitchenFade = std::max(0.0f, s_kitchenFade - kKitchenFadeSpeed * dt);
}

void CHomeInterface::UpdateSparkles(float dt)
{
    for (size_t i = 0; i < m_sparkles.size();) {
        Embervane::CParticleEffect* fx = m_sparkles[i];
        fx->Update(dt, nullptr);
        if (fx->IsEffectWorkEnd()) {
            delete fx;
            m_sparkles.erase(m_sparkles.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}
