// SPDX-License-Identifier: GPL-3.0-or-later
// The pet raccoon of the home screen: every 3 to 5 seconds one of seven
// motions, five of the body (vertex animations driving the body model) and
// two of the tail. Only a character who owns the raccoon sees it.
#include "HomeInterface.h"
#include "MaxAnim.h"
#include "Velmo.h"
#include "qelcore/Random.h"
#include "qelgame/ModelAnimation3D.h"

namespace {
constexpr float kPetSideLow = -380.0f;
constexpr float kPetSideRange = 600.0f;
} // namespace

void CHomeInterface::UpdatePet(float dt)
{
    if (!m_petOwned) return;
    m_petCountdown -= dt;
    if (m_petCountdown < 0.0f) ChoosePetMotion();
    if (m_petChoice >= kPetTail1) {
        if (auto* tail = m_petTails[static_cast<size_t>(m_petChoice - kPetTail1)]) tail->Update(dt, nullptr);
        return;
    }
    if (m_petBody) m_petBody->Update(dt, nullptr);
    if (CMaxAnim* motion = PetMotion(m_petChoice)) motion->Update(dt, nullptr);
}

void CHomeInterface::ChoosePetMotion()
{
    m_petCountdown = 3.0f + 2.0f * qel::Rand01();
    m_petChoice = static_cast<int>(qel::Rand01() * 6.99f);
    if (m_petChoice >= kPetTail1) {
        if (auto* tail = m_petTails[static_cast<size_t>(m_petChoice - kPetTail1)])
            tail->PlayBlend(m_petChoice == kPetTail1 ? L"enout_hvost_01" : L"enout_hvost_02", 1, 0, 0.0f, 0, 0);
        return;
    }
    if (CMaxAnim* motion = PetMotion(m_petChoice)) {
        const bool side = m_petChoice == kPetLeft || m_petChoice == kPetRight;
        motion->SetPositionZ3D(side ? kPetSideRange * CVelmo::RandomFloat() + kPetSideLow : 0.0f);
        motion->PlayOnce();
    }
    if (m_petBody) m_petBody->PlayBlend(L"enout_tors_01", 1, 0, 0.0f, 0, 0);
}

// Drawn only while the pet is owned: after a change of player the last
// player's motion must not show.
void CHomeInterface::RenderPet()
{
    if (!m_petOwned) return;
    if (m_petChoice >= kPetTail1) {
        if (auto* tail = m_petTails[static_cast<size_t>(m_petChoice - kPetTail1)]) tail->Render();
        return;
    }
    if (CMaxAnim* motion = PetMotion(m_petChoice)) motion->Render();
}
