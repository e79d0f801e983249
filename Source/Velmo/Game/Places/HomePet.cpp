// SPDX-License-Identifier: GPL-3.0-or-later
// The home's pet raccoon: its models, the motion chosen every few seconds, drawing it.
#include "HomePet.h"

#include "MaxAnim.h"
#include "Velmo.h"
#include "qelcore/Log.h"
#include "qelcore/Random.h"
#include "qelgame/AnimModelManager.h"
#include "qelgame/GameCore.h"
#include "qelgame/ModelAnimation3D.h"

namespace {

// A side motion is placed at Z = 600 × random - 380, so a random value of 0.5 puts it at -80; the
// other motions stay at 0.
constexpr float kPetSideLow = -380.0f;
constexpr float kPetSideRange = 600.0f;
constexpr const wchar_t* kPetMotionNames[5] = {L"enout_anim_niz", L"enout_anim_lv", L"enout_anim_pr",
                                               L"enout_anim_verh_01", L"enout_anim_verh_02"};
constexpr const wchar_t* kPetModelAnimations[3] = {L"enout_tors_01", L"enout_hvost_01", L"enout_hvost_02"};

// Seconds until the next motion, e.g. a Rand01 of 0.5 gives 4 seconds.
float NextPetCountdown() { return 3.0f + 2.0f * qel::Rand01(); }

} // namespace

CHomePet::CHomePet() : m_countdown(NextPetCountdown()) {}

void CHomePet::Load(qelgame::CGameCore* core)
{
    qelgame::CAnimModelManager* library = core ? core->GetAnimModelManager() : nullptr;
    // A failed library load is only logged; the models and motions below are still attempted.
    if (!library || !library->LoadAnimations(L"Data\\Velmo\\Animations\\VertexAnimations\\RaccoonAnim.xml")) {
        qelcore::InitError(L"Load Animations RaccoonAnim.xml failed!");
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
    }
    qelgame::CModelAnimation3D* models[3] = {};
    for (int i = 0; i < 3; ++i) {
        auto* anim = new qelgame::CModelAnimation3D(core);
        // A model that fails stays null, so a missing body leaves the motions without a target and
        // a missing tail is skipped by Update and Render.
        if (anim->LoadAnimation(kPetModelAnimations[i], 3, 0) <= 0) {
            qelcore::InitError(L"Load vertex anim %s", kPetModelAnimations[i]);
            qelcore::ErrorAddFileAndLine();
            qelcore::AddDebugError();
            delete anim;
            continue;
        }
        anim->SetRender2D(0);
        models[i] = anim;
    }
    m_body = models[0];
    m_tails = {models[1], models[2]};
    for (size_t i = 0; i < m_motions.size(); ++i) {
        auto* motion = new CMaxAnim(core);
        // Each of the five motions loads its clip by the name at its index; one that fails stays
        // null, which Motion hands on to its callers.
        if (!motion->Load(L"Vm_plushki_02_00.QELM", L"enout_tors_01", L"Data\\Velmo\\Animations\\Vm_plushki_01.xaf",
                          kPetMotionNames[i], 0)) {
            delete motion;
            continue;
        }
        // Without a speed a motion would hold its first frame.
        motion->SetSpeed(1.0f);
        if (m_body) motion->SetTarget(m_body);
        m_motions[i] = motion;
    }
}

void CHomePet::Release()
{
    // Each pointer is nulled after delete, so the destructor's Release after an explicit one
    // deletes nothing twice.
    delete m_body;
    m_body = nullptr;
    for (auto*& tail : m_tails) {
        delete tail;
        tail = nullptr;
    }
    for (auto*& motion : m_motions) {
        delete motion;
        motion = nullptr;
    }
}

void CHomePet::Reset()
{
    m_choice = 0;
    m_owned = 0;
    m_countdown = NextPetCountdown();
}

CMaxAnim* CHomePet::Motion(int choice) const
{
    return choice >= 0 && choice < 5 ? m_motions[static_cast<size_t>(choice)] : nullptr;
}

qelgame::CModelAnimation3D* CHomePet::Tail(int choice) const
{
    // Valid only for kTail1 and kTail2, which map to m_tails[0] and [1]; every caller checks
    // m_choice >= kTail1 first.
    return m_tails[static_cast<size_t>(choice - kTail1)];
}

void CHomePet::Update(float dt)
{
    if (!m_owned) return;
    m_countdown -= dt;
    // A new motion is chosen only once the countdown drops below zero; while a tail motion runs,
    // neither the body nor a body motion advances.
    if (m_countdown < 0.0f) ChooseMotion();
    if (m_choice >= kTail1) {
        if (auto* tail = Tail(m_choice)) tail->Update(dt, nullptr);
        return;
    }
    if (m_body) m_body->Update(dt, nullptr);
    if (CMaxAnim* motion = Motion(m_choice)) motion->Update(dt, nullptr);
}

void CHomePet::ChooseMotion()
{
    m_countdown = NextPetCountdown();
    // Truncating Rand01 × 6.99 gives 0..6 for Rand01 below 1, e.g. 0.8 gives 5.59, so 5 (kTail1);
    // the same choice can come up twice in a row.
    m_choice = static_cast<int>(qel::Rand01() * 6.99f);
    if (m_choice >= kTail1) {
        if (auto* tail = Tail(m_choice))
            tail->PlayBlend(m_choice == kTail1 ? L"enout_hvost_01" : L"enout_hvost_02", 1, 0, 0.0f, 0, 0);
        return;
    }
    if (CMaxAnim* motion = Motion(m_choice)) {
        const bool side = m_choice == kLeft || m_choice == kRight;
        motion->SetPositionZ3D(side ? kPetSideRange * CVelmo::RandomFloat() + kPetSideLow : 0.0f);
        motion->PlayOnce();
    }
    // The body's own animation restarts with each body motion; a tail choice has returned before
    // this.
    if (m_body) m_body->PlayBlend(L"enout_tors_01", 1, 0, 0.0f, 0, 0);
}

void CHomePet::Render()
{
    if (!m_owned) return;
    // The body model is never drawn here; a body choice draws only its motion.
    if (m_choice >= kTail1) {
        if (auto* tail = Tail(m_choice)) tail->Render();
        return;
    }
    if (CMaxAnim* motion = Motion(m_choice)) motion->Render();
}
