// SPDX-License-Identifier: GPL-3.0-or-later
// The level-lost screen: loading, the curtain's show and hide, the frame.
#include "YouLoseScreen.h"

#include "Blind.h"
#include "Effect/ParticleEffect.h"
#include "LevelTasks.h"
#include "MaxAnim.h"
#include "OfferSteps.h"
#include "Personage.h"
#include "UniHint.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelcore/Log.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"

namespace {
// Names of the scene parts, kept in m_scene's order; LoadForm loads each one from kSceneModel with
// kSceneAnim. The array is sized by kSceneParts, so a change to that count needs a matching list
// of names.
constexpr const wchar_t* kSceneParts[CYouLoseScreen::kSceneParts] = {L"Vm_lose_screen_podlojka", L"Vm_lose_screeb_text"};

// The lose screen's particle effect from the shared g_ModuleEffects table; every caller checks it
// for null, so the screen still works without it.
Embervane::CParticleEffect* Gloom() { return g_ModuleEffects[kFxLoseScreen]; }
} // namespace

// The curves made here are released by the destructor. The screen starts hidden and has no
// children until LoadForm runs.
CYouLoseScreen::CYouLoseScreen(qelgame::CGameCore* core) : qelgame::CGUIForm(core, nullptr) {
    CreateCurves();
    SetVisible(0);
}

CYouLoseScreen::~CYouLoseScreen() {
    ReleaseForm();
    ReleaseCurves();
}

// Releasing first means a second call frees the earlier scene parts and child pointers instead of
// keeping them alongside new ones.
void CYouLoseScreen::LoadForm() {
    ReleaseForm();
    // If the layout fails, the error is logged and m_back and m_next stay null, but the scene
    // parts still load; Update and Render skip any null member.
    if (qelgame::CGUIForm::Load(std::wstring(kLayoutFile), 1) < 0) {
        qelcore::InitError(L"Load %s", kLayoutFile);
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
    } else {
        m_back = GetChild(L"Back");
        m_next = GetChild(L"BNext");
        BindClick(L"BNext", [this] { CurtainToCityMap(CBlind::kSlotYouLose, this); });
    }
    for (int i = 0; i < kSceneParts; ++i)
        m_scene[static_cast<size_t>(i)] = LoadScenePart(m_core, kSceneModel, ::kSceneParts[i], kSceneAnim);
    SetVisible(0);
}

void CYouLoseScreen::ReleaseForm() {
    qelgame::CGUIForm::Release(0);
    // The child pointers lead into the form's children, so they are cleared together with the base
    // release; nulling the deleted parts makes a repeated release harmless.
    m_back = m_next = nullptr;
    for (CMaxAnim*& part : m_scene) {
        delete part;
        part = nullptr;
    }
}

// Loads the base form, each scene part that exists, then the friend's picture, and returns 1
// whatever the base call reports.
int CYouLoseScreen::Load(int flags) {
    qelgame::CGUIForm::Load(flags);
    for (CMaxAnim* part : m_scene)
        if (part) part->Load(flags);
    LoadFriendPicture(flags);
    return 1;
}

int CYouLoseScreen::UnLoad(int flags) {
    qelgame::CGUIForm::UnLoad(flags);
    for (CMaxAnim* part : m_scene)
        if (part) part->UnLoad(flags);
    return 1;
}

void CYouLoseScreen::Show() {
    m_closed = 0;
    SetVisible(1);
    // A loss breaks the streak, unless its trophy is already won.
    if (g_pPersonage && !g_pPersonage->Data().keepStreak) {
        // keepStreak is set by the won screen once five wins in a row are reached; until then a
        // loss zeroes winStreak and reports the streak trophy's progress as 0.
        g_pPersonage->Data().winStreak = 0;
        ReportTrophy(kStreakTrophy, 0.0f);
    }
    for (CMaxAnim* part : m_scene)
        if (part) part->PlayOnceAndHold();
    PlayCue(m_core, L"level_lose");
    if (auto* fx = Gloom()) {
        // Clearing before Start drops any particles still alive from an earlier showing.
        fx->Clear();
        fx->Start(1);
    }
    RestartCurves();
    SHintPlan plan;
    plan.openingKey = L"t_hint_str_about_lose";
    plan.needKey = L"t_hint_str_about_lose_need_to_complete";
    plan.openTasksOnly = true;
    plan.openMark = 2;   // what is still to do, crossed
    plan.taskAlignment = 0;   // flush left, as the won screen lists them
    // The current level's tasks, where the won screen uses level + 1; without either registry the
    // plan keeps its default tasks.
    if (g_pLevelTasks && g_pPersonage) plan.tasks = g_pLevelTasks->Level(g_pPersonage->Data().level);
    ShowHint(m_core, plan, m_next);
}

void CYouLoseScreen::Hide() {
    m_closed = 1;
    SetVisible(0);
    if (auto* fx = Gloom()) fx->Clear();
    // The level goes on: its music comes back.
    const bool odd = g_pPersonage && g_pPersonage->Data().level % 2 != 0;
    if (qelgame::CGameSoundSystem* sound = m_core ? m_core->GetSound() : nullptr)
        sound->Play(odd ? L"track_game01" : L"track_game02", 0.2f, 1);
    HideHint();
}

// Does nothing while hidden. The scene parts advance at kScenePace, so a 0.04 s frame moves them
// by 0.03 s, while the effect and the curves use real time.
int CYouLoseScreen::Update(float dt, qelgame::CMouseCursor* cursor) {
    if (!GetVisible()) return 0;
    qelgame::CGUIForm::Update(dt, cursor);
    for (CMaxAnim* part : m_scene)
        if (part) part->Update(kScenePace * dt, nullptr);
    if (auto* fx = Gloom()) fx->Update(dt, nullptr);
    UpdateCurves(dt);
    if (g_pUniHint) g_pUniHint->Update(dt, cursor);
    return 0;
}

// Draws back to front: the backing, the effect, the scene, the hint, then NEXT over the hint, with
// the friend's card last.
int CYouLoseScreen::Render() {
    if (!GetVisible()) return 0;
    if (m_back) m_back->Render();
    if (auto* fx = Gloom()) fx->Render();
    for (CMaxAnim* part : m_scene)
        if (part) part->Render();
    if (g_pUniHint) g_pUniHint->Render();
    if (m_next) m_next->Render();
    RenderFriendCard();
    return 0;
}
