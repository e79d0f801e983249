// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The closing scene of the game: web-page ribbons and a cup slide in, two suns
// turn, eight clouds drift and fireworks rise at random intervals. Showing it
// plays "level_win", completes trophy 1 and marks the game as finished; a
// click hands over to the main menu through the screen curtain (slot 11).
#include <array>

#include "CurtainTarget.h"
#include "RandomTimer.h"
#include "qelgame/GUIForm.h"

class CCloud;
class CCurveParticle;
class CMaxAnim;

class CEndOfGameWin : public qelgame::CGUIForm, public TCurtainHooks<CEndOfGameWin> {
public:
    static constexpr const wchar_t* kLayoutFile = L"Data\\Velmo\\XMLs\\EndOfGameWin.xml";
    static constexpr const wchar_t* kModelFile = L"Vm_last_screen_01.QELM";
    static constexpr const wchar_t* kAnimFile = L"Data\\Velmo\\Animations\\Vm_last_screen_anim_01.xaf";
    static constexpr int kAnimCount = 13, kCloudCount = 8, kFireworkCount = 3;
    // The scene's nodes, in the order they are made.
    static const wchar_t* const kAnimNames[kAnimCount];

    // The main menu the click returns to (its own-form slot).
    static ICurtainTarget* s_menuTarget;

    explicit CEndOfGameWin(qelgame::CGameCore* core);
    ~CEndOfGameWin() override;

    void LoadForm();
    void Release(int flags = 0) override;
    void Show();
    void Hide();
    // The firework timer's call: one of the three paths at random.
    static void LaunchFirework();
    // The path index for a draw r of 0..32767.
    static int FireworkPath(int r);

    using qelgame::CGUIForm::Load;
    int Load(int flags) override;
    int UnLoad(int flags) override;
    int Update(float dt, qelgame::CMouseCursor* cursor) override;
    int Render() override;

    int IsClosed() const { return m_closed; }
    CMaxAnim* Anim(int index) const { return m_anims[index]; }
    CCloud* Cloud(int index) const { return m_clouds[index]; }
    static CCurveParticle* Firework(int index) { return s_fireworks[index]; }
    qelgame::CGUIBaseObject* Sun(int index) const { return m_suns[index]; }
    const CRandomTimer& FireworkTimer() const { return m_fireworkTimer; }

private:
    void ReleaseScene();
    void RenderAnim(int index);

    int m_closed = 1;
    qelgame::CGUIBaseObject* m_back = nullptr;
    qelgame::CGUIBaseObject* m_suns[2] = {};
    std::array<CMaxAnim*, kAnimCount> m_anims{};
    CRandomTimer m_fireworkTimer;
    std::array<CCloud*, kCloudCount> m_clouds{};
    // Run-wide, as the fireworks' effect is the game's shared one.
    static std::array<CCurveParticle*, kFireworkCount> s_fireworks;
};
