// SPDX-License-Identifier: GPL-3.0-or-later
#include "EndOfGameWin.h"

#include <algorithm>
#include <cstdio>

#include "Blind.h"
#include "BootyWin.h"
#include "Cloud.h"
#include "CurveMan.h"
#include "CurveParticle.h"
#include "MaxAnim.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelcore/InputSystem.h"
#include "qelcore/Log.h"
#include "qelcore/Random.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"

// The order matches EAnim: eight ribbons, then text, Plane01, cup, cup glow, Plane02.
const wchar_t* const CEndOfGameWin::kAnimNames[kAnimCount] = {
    L"Vm_lenta_web_screen_1", L"Vm_lenta_web_screen_3", L"Vm_lenta_web_screen_7", L"Vm_lenta_web_screen_4",
    L"Vm_lenta_web_screen_2", L"Vm_lenta_web_screen_8", L"Vm_lenta_web_screen_6", L"Vm_lenta_web_screen_009",
    L"Vm_text_web_screen", L"Plane01", L"kubok", L"kubok_glow", L"Plane02"};
ICurtainTarget* CEndOfGameWin::s_menuTarget = nullptr;
// Shared by every instance: releasing any one instance deletes the whole set.
std::array<CCurveParticle*, CEndOfGameWin::kFireworkCount> CEndOfGameWin::s_fireworks{};

namespace {

// Indices into m_anims. kRibbonCount is the end of the ribbon range (0..7), not a node.
enum EAnim { kRibbons = 0, kRibbonCount = 8, kText = 8, kPlane01 = 9, kCup = 10, kCupGlow = 11, kPlane02 = 12 };
// The suns turn by kSunSpeed times dt each frame. The animations run at three quarters of real
// time.
constexpr float kSunSpeed = 0.1f, kSceneSpeed = 0.75f;

// Path 0 and path 1 each have their own curve; every other value falls to the third. Each curve
// has four points at height 200.
CCurveMan* FireworkCurve(int path) {
    using qelmath::Vec3;
    switch (path) {
    case 0: return new CCurveMan(1.0f, {Vec3(532, 200, -102), Vec3(278, 200, 421), Vec3(-24, 200, 469), Vec3(-160, 200, 193)});
    case 1: return new CCurveMan(1.0f, {Vec3(-524, 200, -115), Vec3(-386, 200, 350), Vec3(-114, 200, 477), Vec3(72, 200, 254)});
    default: return new CCurveMan(1.0f, {Vec3(305, 200, -442), Vec3(279, 200, 284), Vec3(-97, 200, 141), Vec3(-116, 200, -7)});
    }
}

// Nulls the pointer after deleting, so a second release finds nothing to free.
template <class T> void Delete(T*& p) {
    delete p;
    p = nullptr;
}

} // namespace

CEndOfGameWin::CEndOfGameWin(qelgame::CGameCore* core) : qelgame::CGUIForm(core, nullptr), m_fireworkTimer(3.0f, 4.0f) {
    // A static callback fits because the fireworks it launches are static too.
    m_fireworkTimer.SetCallback(&CEndOfGameWin::LaunchFirework);
}

CEndOfGameWin::~CEndOfGameWin() { CEndOfGameWin::Release(0); }

// The earlier scene is released first, so loading again does not stack a second copy. A failed
// layout is logged, but the scene is still built. Animations and clouds that fail to load leave
// null slots. The form ends hidden and closed until Show.
void CEndOfGameWin::LoadForm() {
    Release(0);
    if (qelgame::CGUIForm::Load(std::wstring(kLayoutFile), 1) < 0) {
        qelcore::InitError(L"Load %s", kLayoutFile);
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
    } else {
        m_back = GetChild(L"Back");
        m_suns[0] = GetChild(L"Sun0");
        m_suns[1] = GetChild(L"Sun1");
    }
    for (int i = 0; i < kAnimCount; ++i) {
        auto* anim = new CMaxAnim(m_core);
        if (anim->Load(kModelFile, kAnimNames[i], kAnimFile, kAnimNames[i], 0) != 1) delete anim;
        else m_anims[i] = anim;
    }
    for (int i = 0; i < kFireworkCount; ++i) {
        s_fireworks[i] = new CCurveParticle(FireworkCurve(i), g_ModuleEffects[kFxFinalScreen], 1.0f);
        s_fireworks[i]->Load();
    }
    wchar_t name[32];
    for (int i = 0; i < kCloudCount; ++i) {
        // %.2d pads to two digits: i = 0 gives "back_oblako_01", i = 7 gives "back_oblako_08".
        std::swprintf(name, std::size(name), L"back_oblako_%.2d", i + 1);
        auto* cloud = new CCloud(m_core);
        if (cloud->LoadModel(kModelFile, name, 9, 0) == 0) {
            delete cloud;
            continue;
        }
        // Each cloud starts drifting from its model's own x.
        cloud->SetDriftX(cloud->GetPosition3D().x);
        m_clouds[i] = cloud;
    }
    SetVisible(0);
    m_closed = 1;
}

// The GetChild pointers are reset with the base release; the next LoadForm fetches them again.
void CEndOfGameWin::Release(int) {
    qelgame::CGUIForm::Release(0);
    m_back = nullptr;
    m_suns[0] = m_suns[1] = nullptr;
    ReleaseScene();
}

void CEndOfGameWin::ReleaseScene() {
    for (CMaxAnim*& anim : m_anims) Delete(anim);
    for (CCurveParticle*& firework : s_fireworks) Delete(firework);
    for (CCloud*& cloud : m_clouds) Delete(cloud);
}

// Every loaded animation plays once and holds its last frame. Trophy 1 is set to 100%, and the
// character's GameOver field is set.
void CEndOfGameWin::Show() {
    m_closed = 0;
    SetVisible(1);
    for (CMaxAnim* anim : m_anims)
        if (anim) anim->PlayOnceAndHold();
    if (m_core && m_core->GetSound()) m_core->GetSound()->Play(L"level_win", 0.0f, 1);
    if (g_pBootyWin) g_pBootyWin->SetTrophyProgress(1, 100.0f);
    if (g_pPersonage) CPersonageFields(g_pPersonage->Data()).GameOver() = 1;
}

void CEndOfGameWin::Hide() {
    m_closed = 1;
    SetVisible(0);
}

int CEndOfGameWin::FireworkPath(int r) {
    // Scales r to 0..3 and truncates. Example: r 10922 → 0.99994 → 0; r 10923 → 1.00006 → 1; r
    // 21845 → 2. Only r 32767 reaches 3, which is clamped to 2.
    return std::clamp(static_cast<int>(static_cast<float>(r) / 32767.0f * 3.0f), 0, kFireworkCount - 1);
}

void CEndOfGameWin::LaunchFirework() {
    // A path whose particle is not loaded is skipped.
    if (CCurveParticle* firework = s_fireworks[FireworkPath(qel::Rand())]) firework->Launch();
}

// The base form's result is returned. The animations and clouds follow the same flags; the
// fireworks are not passed these flags.
int CEndOfGameWin::Load(int flags) {
    const int result = qelgame::CGUIForm::Load(flags);
    for (CMaxAnim* anim : m_anims)
        if (anim) anim->Load(flags);
    for (CCloud* cloud : m_clouds)
        if (cloud) cloud->Load(flags);
    return result;
}

int CEndOfGameWin::UnLoad(int flags) {
    const int result = qelgame::CGUIForm::UnLoad(flags);
    for (CMaxAnim* anim : m_anims)
        if (anim) anim->UnLoad(flags);
    for (CCloud* cloud : m_clouds)
        if (cloud) cloud->UnLoad(flags);
    return result;
}

int CEndOfGameWin::Update(float dt, qelgame::CMouseCursor* cursor) {
    // A hidden form does nothing, so its timer and fireworks stand still.
    if (!GetVisible()) return 0;
    qelgame::CGUIForm::Update(dt, cursor);
    if (m_suns[0]) m_suns[0]->RotateAxisY(kSunSpeed * dt);
    // The two suns turn in opposite directions.
    if (m_suns[1]) m_suns[1]->RotateAxisY(-kSunSpeed * dt);
    for (CMaxAnim* anim : m_anims)
        if (anim) anim->Update(kSceneSpeed * dt, nullptr);
    const qelcore::CInputSystem* input = m_core ? m_core->GetInput() : nullptr;
    // Each press of button 0 fills the curtain's end-of-game slot with this form and its welcome
    // slot with the menu, then starts the curtain.
    if (input && input->IsButton(0, qelcore::INPUT_PRESSED) && g_blind) {
        g_blind->m_slots[CBlind::kSlotEndOfGame] = this;
        g_blind->m_slots[CBlind::kSlotWelcome] = s_menuTarget;
        g_blind->Start(1.0f, 7.0f, 0.1f, nullptr);
    }
    // The timer may call LaunchFirework; launched particles then advance in the same frame.
    m_fireworkTimer.Update(dt);
    for (CCurveParticle* firework : s_fireworks)
        if (firework) firework->Update(dt);
    for (CCloud* cloud : m_clouds)
        if (cloud) cloud->Update(dt, nullptr);
    return 0;
}

void CEndOfGameWin::RenderAnim(int index) {
    if (m_anims[index]) m_anims[index]->Render();
}

// Drawn back to front: backdrop, clouds, ribbons, suns, then cup glow before the cup, then the
// text and planes, and the fireworks last.
int CEndOfGameWin::Render() {
    if (!GetVisible()) return 0;
    if (m_back) m_back->Render();
    for (CCloud* cloud : m_clouds)
        if (cloud) cloud->Render();
    for (int i = kRibbons; i < kRibbonCount; ++i) RenderAnim(i);
    for (qelgame::CGUIBaseObject* sun : m_suns)
        if (sun) sun->Render();
    for (int i : {kCupGlow, kCup, kText, kPlane01, kPlane02}) RenderAnim(i);
    for (CCurveParticle* firework : s_fireworks)
        if (firework) firework->Render();
    return 0;
}
