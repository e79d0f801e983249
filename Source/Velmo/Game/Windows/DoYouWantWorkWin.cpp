// SPDX-License-Identifier: GPL-3.0-or-later
// The work-or-not popup: its layout, its pictures by building type, the
// slide, the three choices, the hand-over and the draw.
#include "DoYouWantWorkWin.h"

#include "Blind.h"
#include "Pacebook.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "VelmoRegistry.h"
#include "WorkPlaceOwner.h"
#include "qelcore/Log.h"
#include "qelgame/GUIButton.h"

namespace {


constexpr int kTutorialAskWork = 14;
constexpr int kTutorialChooseWork = 15;
// What the hint on WORK leaves free: the popup's other choices and the pictures of both.
constexpr const wchar_t* kHintKeepClear[] = {L"BDoSomethingElse", L"BExit", L"WorkIco", L"DontWorkIco"};

int TutorialStep() { return g_pPersonage ? g_pPersonage->Data().tutorialStep : -1; }

bool Allowed(int gate) {
    // Without a character no gate is open, so both held-back choices count as locked.
    return g_pPersonage && CPersonageFields(g_pPersonage->Data()).TutorialGate(gate) != 0;
}

} // namespace

// The three values are the start, the overshoot and the end of the panel's slide.
const TweenRecord g_workPopupPanelRecord = {-600.0f, 150.0f, 0.0f};

const std::array<const wchar_t*, CDoYouWantWorkWin::kPlaceIcons> CDoYouWantWorkWin::kPlaceIconNames = {
    L"bank",      L"jahtklub",   L"layner",      L"universitet", L"ptu",         L"stadion",
    L"galereya",  L"kinostudia", L"cirk",        L"mag_odejda",  L"mag_juvelir", L"mag_melochi",
    L"mag_elektron", L"mag_eda", L"mag_zveri",   L"mag_mebel",   L"mag_tachki"};

// Starts hidden; the owner makes it visible, and Update's first visible frame starts the slide in.
CDoYouWantWorkWin::CDoYouWantWorkWin(qelgame::CGameCore* core, IWorkPlaceOwner* owner)
    : qelgame::CGUIForm(core, nullptr), m_owner(owner) {
    SetVisible(0);
}

CDoYouWantWorkWin::~CDoYouWantWorkWin() = default;

// Types outside 0..28, and types whose entry is -1, get no picture. For example, type 5 reads
// kByType[5] = 14 and so shows kPlaceIconNames[14].
int CDoYouWantWorkWin::PlaceIconIndex(int type) {
    // Building type -> picture; the café, the pet shop and the aero club share one.
    static constexpr std::array<int, 29> kByType = {
        -1,                                  // 0
        -1, -1, -1, -1, 14, -1, 9, 10, 4,    // 1..9
        3, 5, 7, -1, 11, 12, 13, 14, 15,     // 10..18
        16, -1, 7, 1, 7, 8, 6, 0, 14, 2};    // 19..28
    return type >= 0 && type < static_cast<int>(kByType.size()) ? kByType[static_cast<size_t>(type)] : -1;
}

void CDoYouWantWorkWin::LoadForm() {
    // Release frees the old children, so every cached pointer is cleared before the new layout is
    // searched. If loading fails they stay null, and every draw and update skips them.
    Release(0);
    m_backs = {};
    m_icons = {};
    m_buttons = {};
    m_placeIcons = {};
    if (qelgame::CGUIForm::Load(std::wstring(kLayoutFile), 1) < 0) {
        qelcore::InitError(L"%s", kLayoutFile);
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
    } else {
        FindChildren();
    }
    m_slide.SetSpeed(3.0f);
    // Zero here makes the next visible frame count as newly shown, so the slide restarts and the
    // old choice is cleared.
    m_shown = 0;
    SetVisible(0);
}

void CDoYouWantWorkWin::FindChildren() {
    m_backs = {GetChild(L"Background"), GetChild(L"BackUnderButtons"), GetChild(L"WorkBack"), GetChild(L"DontWorkBack")};
    m_icons = {GetChild(L"WorkIco"), GetChild(L"DontWorkIco")};
    m_buttons = {GetChildAs<qelgame::CGUIButton>(L"BWork"), GetChildAs<qelgame::CGUIButton>(L"BDoSomethingElse"),
                 GetChildAs<qelgame::CGUIButton>(L"BExit")};
    BindClick(L"BWork", [this] { Decide(kBWork); });
    BindClick(L"BDoSomethingElse", [this] { Decide(kBDoSomethingElse); });
    BindClick(L"BExit", [this] { Decide(kBExit); });
    for (int i = 0; i < kPlaceIcons; ++i) m_placeIcons[i] = GetChild(kPlaceIconNames[i]);
    // The back's record is built around its loaded depth. If WorkBack sits at z = 20, it becomes
    // {-580, 170, 20}. DontWorkBack slides on the same record.
    if (m_backs[2]) {
        const float z = m_backs[2]->GetPosition3D().z;
        m_backRecord = {z - 600.0f, z + 150.0f, z};
    }
    // The exit button slides sideways on X instead of Z. With its loaded x = 100 the record is
    // {350, 70, 100}.
    if (m_buttons[kBExit]) {
        const float x = m_buttons[kBExit]->GetPosition3D().x;
        m_exitRecord = {x + 250.0f, x - 30.0f, x};
    }
}

// Reports 1 whatever the base load returns.
int CDoYouWantWorkWin::Load(int flags) {
    qelgame::CGUIForm::Load(flags);
    return 1;
}

int CDoYouWantWorkWin::UnLoad(int flags) {
    qelgame::CGUIForm::UnLoad(flags);
    return 1;
}

qelgame::CGUIBaseObject* CDoYouWantWorkWin::ShownPlaceIcon() const {
    // Without an owner, or for a building type with no picture, nothing is shown.
    const int i = m_owner ? PlaceIconIndex(m_owner->WorkBuildingType()) : -1;
    return i >= 0 ? m_placeIcons[static_cast<size_t>(i)] : nullptr;
}

int CDoYouWantWorkWin::Render() {
    if (!GetVisible()) return 0;
    for (auto* part : m_backs)
        if (part) part->Render();
    for (auto* part : m_icons)
        if (part) part->Render();
    if (auto* icon = ShownPlaceIcon()) icon->Render();
    if (m_buttons[kBWork]) m_buttons[kBWork]->Render();
    // Without a character the two gated buttons are not drawn at all.
    if (g_pPersonage) {
        for (auto [button, gate] : {std::pair{kBDoSomethingElse, kSomethingElseGate}, std::pair{kBExit, kLeaveGate}}) {
            if (!m_buttons[button]) continue;
            // The alpha is set on every frame because a gate can open while the popup is up:
            // locked choices draw at half alpha.
            m_buttons[button]->SetAlpha(Allowed(gate) ? 1.0f : 0.5f);
            m_buttons[button]->Render();
        }
    }
    if (m_owner) m_owner->RenderStatusBars();
    return 0;
}

int CDoYouWantWorkWin::Update(float dt, qelgame::CMouseCursor* cursor) {
    if (GetVisible()) {
        // The frame the popup becomes visible restarts the slide and forgets any earlier choice.
        if (GetVisible() != m_shown) {
            m_slide.Reset();
            m_slide.Start();
            m_choice = kNone;
        }
        m_slide.Update(dt);
        // The tutorial hint on WORK waits until the slide has fully arrived.
        if (m_slide.GetState() == CManipulator::kAtEnd && TutorialStep() == kTutorialAskWork && m_owner)
            m_owner->ShowNextHint(m_buttons[kBWork], *this, kHintKeepClear);
        // Parts are placed before the buttons update, so clicks are tested against this frame's
        // positions.
        SlideParts();
        UpdateButtons(dt, cursor);   // a click decides
        UpdateLockedReason(cursor);
        // Leave sets no choice, so it never reaches HandOver; the curtain closes the place
        // instead.
        if (m_choice != kNone) HandOver();
        // The popup comes back after each shift: a career card the shift reached opens the
        // network on its career tab, closing the place.
        else if (g_pPacebook && m_owner) g_pPacebook->OnJobChanged(m_owner->WorkPlaceTarget());
    }
    // The locked-choice note is hidden whenever the popup is hidden, so it cannot outlive the
    // popup.
    if (!GetVisible()) m_lockedReason.Hide();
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
    // The place pictures follow DontWorkIco's current depth, so they must be placed after it has
    // been tweened.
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

void CDoYouWantWorkWin::UpdateLockedReason(qelgame::CMouseCursor* cursor) {
    const qelgame::CGUIBaseObject* pointed = nullptr;
    // If the cursor is on both locked buttons, the later one (exit) wins. Once a choice is made
    // the note is cleared by passing null.
    if (g_pPersonage && m_choice == kNone)
        for (auto [button, gate] : {std::pair{kBDoSomethingElse, kSomethingElseGate}, std::pair{kBExit, kLeaveGate}})
            if (!Allowed(gate) && IsPointedAt(m_buttons[button], cursor)) pointed = m_buttons[button];
    m_lockedReason.Update(m_core, pointed, pointed ? kLockedReasonKey : nullptr);
}

// Only a button that got its update (UpdateButtons: the gates allow it) is clicked.
void CDoYouWantWorkWin::Decide(EButton clicked) {
    // The guard ignores any second click made while the popup slides out.
    if (!g_pPersonage || m_choice != kNone) return;
    if (clicked == kBWork) {
        // Choosing work at the tutorial's choose-work step ends that hint.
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
    // Without a city-map target the curtain's main-frame slot keeps what it had.
    if (ICurtainTarget* map = m_owner->CityMapTarget()) g_pOverlayBlind->m_slots[CBlind::kSlotMainFrame] = map;
    g_pOverlayBlind->Start(1.0f, 7.0f, 0.1f, m_owner->WorkPlaceTarget());
}

void CDoYouWantWorkWin::HandOver() {
    // A choice made during the slide-in waits until the slide reaches its end, then slides back.
    // The owner is told only once the slide is idle again.
    if (m_slide.GetState() == CManipulator::kAtEnd) m_slide.StartBack();
    if (m_slide.GetState() != CManipulator::kIdle || !m_owner) return;
    if (m_choice == kWork) m_owner->ShowWorkingWin();
    else m_owner->OpenOffers();
    SetVisible(0);
    m_lockedReason.Hide();
}
