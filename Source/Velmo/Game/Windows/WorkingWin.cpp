// SPDX-License-Identifier: GPL-3.0-or-later
// The work shift window: the layout, the back plate and the experience bar,
// the back button's permission, the opening, the slide, the work button, the
// closing and the bonus label; and one shift at the job: time and needs spent,
// the pay, the experience, and at 100 the character becomes an expert in that job.
#include <cmath>

#include "WorkingWin.h"

#include "Blind.h"
#include "Effect/ParticleEffect.h"
#include "MessageBoxQueue.h"
#include "ModelRegistry.h"
#include "OfferSteps.h"
#include "Pacebook.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "PersonageHud.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "WorkPlaceOwner.h"
#include "qelcore/Log.h"
#include "qelgame/GUIButton.h"
#include "qelgame/GUILabel.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/StaticObject3D.h"
#include "qelmath/Saturate.h"

namespace {


constexpr int kBackGate = 2;   // the tutorial gate that lets the player leave the shift window
constexpr int kTutorialShowShift = 15;
// What the hint on WORK leaves free: the other buttons and the shift's job, wage and bonus.
constexpr const wchar_t* kShiftHintKeepClear[] = {L"BBack", L"BExit",    L"LTitle",     L"LJob",         L"LJobName",
                                                  L"LWage", L"LWageVal", L"LSomeBonus", L"LSomeBonusVal"};

bool BackAllowed(SPersonageData& d) { return CPersonageFields(d).TutorialGate(kBackGate) != 0; }

constexpr int kTutorialFinishShift = 16;
// The first job's tutorial lets the map take clicks only at the workplace: the city hall loses
// its click and the pet store and the college it opens get none. After the first shift the open
// ones take clicks again, or no other job, course or pet could ever be had.
constexpr int kPlacesAfterTheTutorial[] = {4, 9, 17};   // city hall, college, pet store
constexpr int kExpertsForFlag = 20;
// How high the coin fountain's highest coin reaches above its start, its size included
// (at most 330 up against a fall of 620 a second squared: 88, and a coin's half).
constexpr float kCoinBurstRise = 110.0f;
// The celebration's confetti starts this far above the effect's point (its line emitter), at the screen's top;
// a piece is 16 across.
constexpr float kConfettiLine = 400.0f;
constexpr float kConfettiPiece = 16.0f;

void StartShiftEffectAt(Embervane::CParticleEffect* fx, float x, float y, float z) {
    if (!fx) return;
    fx->SetPosition3D(qelmath::Vec3(x, y, z));
    fx->Clear();
    fx->Start(1);
}

} // namespace

const TweenRecord g_workPanelRecord = {-600.0f, 150.0f, 0.0f};

CWorkingWin::CWorkingWin(qelgame::CGameCore* core, IWorkPlaceOwner* owner)
    : CMessageBox(core), CBar(core), m_gameCore(core), m_owner(owner) {
    SetVisible(0);
}

CWorkingWin::~CWorkingWin() { CWorkingWin::ReleaseForm(); }

int CWorkingWin::LoadForm() {
    ReleaseForm();
    if (qelgame::CGUIForm::Load(std::wstring(kWorkLayoutFile), 3) != 0) {
        qelcore::InitError(L"%s", kWorkLayoutFile);
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
    } else {
        FindChildren();
    }
    m_backPlate = new qelgame::CStaticObject3D(m_gameCore);
    if (m_backPlate->LoadModel(L"Vm_misc_01.QELM", L"back_02", 9, 0) <= 0) {
        delete m_backPlate;
        m_backPlate = nullptr;
    }
    LoadFromFile(kBarFile);
    if (m_pruning) {
        const float z = m_pruning->GetPosition3D().z;
        m_barRecord = {z - 600.0f, z + 150.0f, z};
    }
    m_slide.SetSpeed(3.0f);
    m_wasShown = 0;
    m_closing = 0;
    // The layout loads visible; the window waits for its visit.
    SetVisible(0);
    return 0;
}

void CWorkingWin::FindChildren() {
    m_ok = GetChildAs<qelgame::CGUIButton>(L"BWork");
    m_cancel = GetChildAs<qelgame::CGUIButton>(L"BExit");
    m_panel = {GetChild(L"MiniWinBack"), GetChild(L"BackForText0"), GetChild(L"BackForText1"),
               GetChild(L"BackForText2")};
    const wchar_t* const names[kLabelCount] = {L"LTitle", L"LJob", L"LJobName",
                                               L"LWage", L"LWageVal", L"LSomeBonus", L"LSomeBonusVal"};
    for (int i = 0; i < kLabelCount; ++i) m_labels[i] = GetChildAs<qelgame::CGUILabel>(names[i]);
    m_bBack = GetChildAs<qelgame::CGUIButton>(L"BBack");
    BindClick(L"BWork", [this] {
        if (g_pPersonage) WorkShift();
    });
    BindClick(L"BBack", [this] {
        if (m_closing == 0) m_closing = 1;
    });
    if (m_bBack) {
        const float x = m_bBack->GetPosition3D().x;
        m_backRecord = {x + 250.0f, x - 30.0f, x};
    }
}

void CWorkingWin::ReleaseForm() {
    CMessageBox::ReleaseForm();
    m_panel = {};
    m_labels = {};
    m_bBack = nullptr;
    CBar::Release();
    delete m_backPlate;
    m_backPlate = nullptr;
    delete m_coins;
    m_coins = nullptr;
}

int CWorkingWin::Load(int flags) {
    qelgame::CGUIForm::Load(flags);
    if (m_backPlate) m_backPlate->Load(flags);
    return 1;
}

int CWorkingWin::UnLoad(int flags) {
    qelgame::CGUIForm::UnLoad(flags);
    if (m_backPlate) m_backPlate->UnLoad(flags);
    return 1;
}

int CWorkingWin::Render() {
    if (m_wasShown != 1) return 0;
    if (m_backPlate) m_backPlate->Render();
    if (auto* fx = g_ModuleEffects[kFxWinScreen]) fx->Render();
    RenderBox(1);
    CBar::Render();
    if (m_ok) m_ok->Render();
    if (m_owner) m_owner->RenderStatusBars();
    if (m_coins) m_coins->Render();
    return 0;
}

void CWorkingWin::PlaySound(const wchar_t* name) {
    if (m_gameCore && m_gameCore->GetSound()) m_gameCore->GetSound()->Play(name, 0.0f, 1);
}

int CWorkingWin::Update(float dt, qelgame::CMouseCursor* cursor) {
    if (GetVisible()) {
        UpdateBackButton();
        if (GetVisible() != m_wasShown) Open();
        m_slide.Update(dt);
        SlideParts();
        if (m_slide.GetState() == CManipulator::kAtEnd && g_pPersonage &&
            g_pPersonage->Data().tutorialStep == kTutorialShowShift && m_owner)
            m_owner->ShowNextHint(m_ok, *this, kShiftHintKeepClear);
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

int CWorkingWin::ExpertPay(int wage) {
    return wage - static_cast<int>(std::trunc(static_cast<double>(wage) * -0.2));
}

int CWorkingWin::Bonus(int wage) { return static_cast<int>(std::trunc(static_cast<double>(wage) * 0.2)); }

float* CWorkingWin::JobExperience(SPersonageData& d, bool logBadId) {
    if (d.currentJob < 0) return nullptr;
    if (d.currentJob >= kJobCount) {
        if (logBadId) CPersonageFields(d).JobExperience(d.currentJob);   // logs the bad id
        return nullptr;
    }
    return &d.jobExperience[d.currentJob];
}

void CWorkingWin::WorkShift() {
    SPersonageData& d = g_pPersonage->Data();
    if (d.tutorialStep == kTutorialFinishShift) {
        if (m_owner) m_owner->FinishHint();
        for (int i = 0; i < CPersonageFields::kGateWords; ++i) CPersonageFields(d).GateWord(i) = 1;
        CPersonageFields fields(d);
        for (int type : kPlacesAfterTheTutorial)
            if (fields.PlaceOpen(type)) fields.PlaceHighlight(type) = 1;
    }
    float* exp = JobExperience(d, true);
    if (!exp || !g_pPersonage->SpendTime(-d.jobLossOfTime, -d.jobHappiness, -10.0f, 10.0f)) return;
    int pay = d.jobWage;
    if (*exp < kExpert) {
        *exp = d.expert ? kExpert : *exp + kShiftExperience;
        SetProgressSmooth(*exp);
        if (*exp >= kExpert) BecomeExpert(d);
    } else {
        pay = ExpertPay(d.jobWage);
    }
    StartShiftEffectAt(g_ModuleEffects[kFxMoney2], 307.0f, 200.0f, 344.0f);
    const qelmath::Vec3 burst = CoinBurstStart();
    StartShiftEffectAt(m_coins, burst.x, burst.y, burst.z);
    FloatMoney(pay);
    g_pPersonage->Wallet().Earn(pay);
    d.totalEarned = qelmath::SaturatingAdd(d.totalEarned, pay);
    PlaySound(L"Pol_deneg");
    if (d.money >= kRichMoney) ReportTrophy(kMoneyTrophy, 100.0f);
}

// Under the panel, below the work button: the fountain's coins stay below the panel's
// lower edge, off the rows the player reads, the bar and the button.
qelmath::Vec3 CWorkingWin::CoinBurstStart() const {
    float l = 0.0f, b = 0.0f, r = 0.0f, t = 0.0f;
    qelmath::Vec3 at(-84.0f, 200.0f, -75.0f);
    if (m_ok && m_ok->GetRect(l, b, r, t)) at.x = (l + r) * 0.5f;
    if (m_panel[0] && m_panel[0]->GetRect(l, b, r, t)) at.z = b - kCoinBurstRise;
    return at;
}

// The confetti falls from the panel's top edge at rest, under the status bars and the money: drawn
// before the panel, it shows only beside and below it, never over the figures the player reads.
qelmath::Vec3 CWorkingWin::CelebrationPoint() const {
    float l = 0.0f, b = 0.0f, r = 0.0f, t = 0.0f;
    qelmath::Vec3 at(0.0f, 0.0f, 0.0f);
    if (m_panel[0] && m_panel[0]->GetRect(l, b, r, t)) at.z = t - m_panel[0]->GetPosition3D().z - kConfettiPiece - kConfettiLine;
    return at;
}

void CWorkingWin::BecomeExpert(SPersonageData& d) {
    PlaySound(L"Vm_Salyut");
    if (auto* fx = g_ModuleEffects[kFxWinScreen]) {
        fx->SetPosition3D(CelebrationPoint());
        fx->Clear();
        fx->Start(1);
    }
    ShowMessage(L"YouStayProfy", 1);
    g_pPersonage->AddFlag(d.jobRequirement);   // once; nothing when the list is full
    int experts = 0;
    for (float e : d.jobExperience)
        if (e >= kExpert) ++experts;
    ReportTrophy(kExpertsTrophy, experts >= 10 ? 100.0f : static_cast<float>(experts) / 10.0f * 100.0f);
    if (experts >= kExpertsForFlag) g_pPersonage->SetFlagByName(L"SubTaskStayProfyAtLeastIn20Jobs");
}
