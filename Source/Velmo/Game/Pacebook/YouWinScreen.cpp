// SPDX-License-Identifier: GPL-3.0-or-later
// The level-won screen: loading, the curtain's show and hide, the frame.
#include "YouWinScreen.h"

#include <algorithm>

#include "Blind.h"
#include "CurveMan.h"
#include "CurveParticle.h"
#include "Effect/ParticleEffect.h"
#include "LevelTasks.h"
#include "MaxAnim.h"
#include "OfferSteps.h"
#include "Personage.h"
#include "TutorialHints.h"
#include "UniHint.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelcore/Log.h"
#include "qelcore/Random.h"

std::array<CCurveParticle*, CYouWinScreen::kFireworks> CYouWinScreen::s_fireworks{};

namespace {

constexpr const wchar_t* kSceneParts[CYouWinScreen::kSceneParts] = {
    L"Vm_lenta_web_screen_1", L"Vm_lenta_web_screen_3", L"Vm_lenta_web_screen_7",
    L"Vm_lenta_web_screen_4", L"Vm_lenta_web_screen_2", L"Vm_lenta_web_screen_8",
    L"Vm_lenta_web_screen_6", L"Vm_podlojka_web_screen", L"Vm_text_web_screen"};

// Each firework's path, first to last point (z is the screen's vertical).
constexpr float kFireworkPaths[CYouWinScreen::kFireworks][4][3] = {
    {{532, 200, -102}, {278, 200, 421}, {-24, 200, 469}, {-160, 200, 193}},
    {{-524, 200, -115}, {-386, 200, 350}, {-114, 200, 477}, {72, 200, 254}},
    {{305, 200, -442}, {279, 200, 284}, {-97, 200, 141}, {-116, 200, -7}},
};

Embervane::CParticleEffect* Celebration() { return g_ModuleEffects[kFxWinScreen]; }

qelmath::Vec3 P(const float (&p)[3]) { return {p[0], p[1], p[2]}; }

} // namespace

CYouWinScreen::CYouWinScreen(qelgame::CGameCore* core) : qelgame::CGUIForm(core, nullptr) {
    CreateCurves();
    m_fireworkTimer.SetCallback([] { PlayRandomEffect(); });
    SetVisible(0);
}

CYouWinScreen::~CYouWinScreen() {
    ReleaseForm();
    ReleaseCurves();
}

void CYouWinScreen::LoadForm() {
    ReleaseForm();
    if (qelgame::CGUIForm::Load(std::wstring(kLayoutFile), 1) < 0) {
        qelcore::InitError(L"Load %s", kLayoutFile);
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
    } else {
        m_back = GetChild(L"Back");
        m_sun0 = GetChild(L"Sun0");
        m_sun1 = GetChild(L"Sun1");
        m_next = GetChild(L"BNext");
        BindClick(L"BNext", [this] { CurtainToCityMap(CBlind::kSlotYouWin, this); });
    }
    for (int i = 0; i < kSceneParts; ++i)
        m_scene[static_cast<size_t>(i)] = LoadScenePart(m_core, kSceneModel, ::kSceneParts[i], kSceneAnim);
    CreateFireworks();
    SetVisible(0);
}

void CYouWinScreen::CreateFireworks() {
    for (int i = 0; i < kFireworks; ++i) {
        const auto& p = kFireworkPaths[i];
        auto* curve = new CCurveMan(1.0f, 4, P(p[0]), P(p[1]), P(p[2]), P(p[3]));
        auto* firework = new CCurveParticle(curve, g_ModuleEffects[kFxFinalScreen], 1.0f);
        firework->Load();
        delete s_fireworks[static_cast<size_t>(i)];
        s_fireworks[static_cast<size_t>(i)] = firework;
    }
}

void CYouWinScreen::ReleaseForm() {
    qelgame::CGUIForm::Release(0);
    m_back = m_sun0 = m_sun1 = m_next = nullptr;
    for (CMaxAnim*& part : m_scene) {
        delete part;
        part = nullptr;
    }
    for (CCurveParticle*& firework : s_fireworks) {
        delete firework;
        firework = nullptr;
    }
}

int CYouWinScreen::Load(int flags) {
    qelgame::CGUIForm::Load(flags);
    for (CMaxAnim* part : m_scene)
        if (part) part->Load(flags);
    LoadFriendPicture(flags);
    return 1;
}

int CYouWinScreen::UnLoad(int flags) {
    qelgame::CGUIForm::UnLoad(flags);
    for (CMaxAnim* part : m_scene)
        if (part) part->UnLoad(flags);
    return 1;
}

// Five won levels in a row win the streak trophy; after that the streak is no longer counted.
void CYouWinScreen::CountStreak() {
    SPersonageData& d = g_pPersonage->Data();
    if (d.keepStreak) return;
    ++d.winStreak;
    if (d.winStreak >= kStreakLength) {
        d.keepStreak = 1;
        ReportTrophy(kStreakTrophy, 100.0f);
    } else {
        ReportTrophy(kStreakTrophy, static_cast<float>(d.winStreak) / kStreakLength * 100.0f);
    }
}

void CYouWinScreen::Show() {
    m_closed = 0;
    SetVisible(1);
    if (g_pPersonage) {
        ReportTrophy(kWonTrophy, 100.0f);
        CountStreak();
    }
    for (CMaxAnim* part : m_scene)
        if (part) part->PlayOnceAndHold();
    PlayCue(m_core, L"level_win");
    if (auto* fx = Celebration()) {
        fx->SetPosition3D(qelmath::Vec3(0.0f, 0.0f, 0.0f));   // over the whole screen (the shift window moves it)
        fx->Clear();
        fx->Start(1);
    }
    RestartCurves();
    // The level advances once the map is back: the friend of the level just won announces the next one's
    // tasks, a list still to do (no ticks but on tasks already done) read from the left. After the last
    // level there is no next one to announce.
    SHintPlan plan;
    if (g_pLevelTasks && g_pPersonage) plan.tasks = g_pLevelTasks->Level(g_pPersonage->Data().level + 1);
    plan.openingKey = plan.tasks ? L"t_hint_str_about_win" : L"t_hint_str_about_last_win";
    plan.openMark = 0;
    plan.taskAlignment = 0;
    ShowHint(m_core, plan, m_next);
}

void CYouWinScreen::Hide() {
    m_closed = 1;
    // Its hint ends with the screen: the map's next hint waits for none.
    if (g_pPersonage && g_pPersonage->Data().tutorialStep == kTutorialTasksStep + 1 && g_TutorialHints.IsBusy())
        g_TutorialHints.FinishHint();
    SetVisible(0);
    if (auto* fx = Celebration()) fx->Clear();
    HideHint();
}

int CYouWinScreen::PlayRandomEffect() {
    const int index = std::clamp(static_cast<int>(static_cast<float>(qel::Rand()) / 32767.0f * kFireworks), 0,
                                 kFireworks - 1);
    CCurveParticle* firework = s_fireworks[static_cast<size_t>(index)];
    if (firework && firework->GetCurve() && firework->GetClone()) firework->Launch();
    return index;
}

int CYouWinScreen::Update(float dt, qelgame::CMouseCursor* cursor) {
    if (!GetVisible()) return 0;
    qelgame::CGUIForm::Update(dt, cursor);
    if (m_sun0) m_sun0->RotateAxisY(kSunTurn * dt);
    if (m_sun1) m_sun1->RotateAxisY(-kSunTurn * dt);
    for (CMaxAnim* part : m_scene)
        if (part) part->Update(kScenePace * dt, nullptr);
    if (auto* fx = Celebration()) fx->Update(dt, nullptr);
    m_fireworkTimer.Update(dt);
    UpdateCurves(dt);
    for (CCurveParticle* firework : s_fireworks)
        if (firework) firework->Update(dt);
    // The hint panel is this screen's while it is open.
    if (g_pUniHint) g_pUniHint->Update(dt, cursor);
    UpdateTutorial();
    return 0;
}

bool CYouWinScreen::BannerRect(hintplace::SRect& rect) const {
    bool any = false;
    for (int i : {kBannerPlate, kBannerText}) {
        const CMaxAnim* part = m_scene[static_cast<size_t>(i)];
        if (!part || !part->GetModel()) continue;
        qelmath::Vec3 low, high;
        part->GetModel()->GetAABBox(low, high, 1);
        rect = any ? hintplace::SRect{std::min(rect.left, low.x), std::min(rect.bottom, low.z),
                                      std::max(rect.right, high.x), std::max(rect.top, high.z)}
                   : hintplace::SRect{low.x, low.z, high.x, high.z};
        any = true;
    }
    return any;
}

// The first won level brings the tutorial's hint about a level's tasks: here it
// names the next level's tasks the friend lists (the rows after the opening),
// with a text of this screen's, once the curtain has gone and the LEVEL
// COMPLETE banner has come to rest; its box hides neither NEXT, nor what the
// friend says, nor the banner.
void CYouWinScreen::UpdateTutorial() {
    if (!g_pPersonage || g_pPersonage->Data().tutorialStep != kTutorialTasksStep || g_TutorialHints.IsBusy()) return;
    if ((g_blind && g_blind->m_active) || !g_pUniHint) return;
    for (int i : {kBannerPlate, kBannerText})
        if (const CMaxAnim* part = m_scene[static_cast<size_t>(i)]; part && part->GetMode() == CMaxAnim::kOnceAndHold)
            return;
    hintplace::SRect tasks{};
    bool any = false;
    for (size_t i = 1; i < g_pUniHint->Lines().size(); ++i) {
        hintplace::SRect r;
        if (!g_pUniHint->LineRect(i, r.left, r.bottom, r.right, r.top)) continue;
        tasks = any ? hintplace::SRect{std::min(tasks.left, r.left), std::min(tasks.bottom, r.bottom),
                                       std::max(tasks.right, r.right), std::max(tasks.top, r.top)}
                    : r;
        any = true;
    }
    // NEXT and the friend's opening row stay in view.
    hintplace::SRect next{}, opening{};
    if (m_next) m_next->GetRect(next.left, next.bottom, next.right, next.top);
    g_pUniHint->LineRect(0, opening.left, opening.bottom, opening.right, opening.top);
    hintplace::SRect banner{};
    if (!BannerRect(banner)) banner = opening;
    const hintplace::SRect keepFree[] = {next, opening, banner};
    if (any) g_TutorialHints.ShowNextHintAt(tasks.left, tasks.bottom, tasks.right, tasks.top, keepFree, kTutorialTasksKey);
}

int CYouWinScreen::Render() {
    if (!GetVisible()) return 0;
    // The form without its button, which goes over the hint panel.
    for (qelgame::CGUIBaseObject* control : {m_back, m_sun0, m_sun1})
        if (control) control->Render();
    if (auto* fx = Celebration()) fx->Render();
    for (CMaxAnim* part : m_scene)
        if (part) part->Render();
    if (g_pUniHint) g_pUniHint->Render();
    if (m_next) m_next->Render();
    RenderFriendCard();
    for (CCurveParticle* firework : s_fireworks)
        if (firework) firework->Render();
    return 0;
}
