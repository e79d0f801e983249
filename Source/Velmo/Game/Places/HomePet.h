// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pet raccoon of the home screen: every 3 to 5 seconds one of seven
// motions, five of the body (vertex animations driving the body model) and
// two of the tail. Only a character who owns the raccoon sees it.
#include <array>

namespace qelgame {
class CGameCore;
class CModelAnimation3D;
} // namespace qelgame
class CMaxAnim;

class CHomePet {
public:
    // The motions: five of the body, two of the tail.
    enum EChoice { kDown, kLeft, kRight, kUp1, kUp2, kTail1, kTail2, kChoiceCount };

    CHomePet();
    ~CHomePet() { Release(); }
    CHomePet(const CHomePet&) = delete;
    CHomePet& operator=(const CHomePet&) = delete;

    // Loads the body, the two tails and the five motions; a part that fails is logged and left out.
    void Load(qelgame::CGameCore* core);
    void Release();
    // Not owned, at the first motion, with a fresh countdown.
    void Reset();
    void SetOwned(int owned) { m_owned = owned; }
    void Update(float dt);
    // Drawn only while owned: after a change of player the last player's motion must not show.
    void Render();

    int Owned() const { return m_owned; }
    int Choice() const { return m_choice; }
    float Countdown() const { return m_countdown; }
    // The body motion of a choice; null for the tail's and for one that did not load.
    CMaxAnim* Motion(int choice) const;

private:
    void ChooseMotion();
    qelgame::CModelAnimation3D* Tail(int choice) const;

    int m_owned = 0;
    qelgame::CModelAnimation3D* m_body = nullptr;
    std::array<qelgame::CModelAnimation3D*, 2> m_tails{};
    std::array<CMaxAnim*, 5> m_motions{};
    int m_choice = 0;
    float m_countdown = 0.0f;
};
