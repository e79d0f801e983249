// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The full-screen fade curtain. A screen fills target slots and starts it; the
// curtain fades in, holds, toggles every filled slot in a fixed order (closed
// screens open, open ones close) and fades out, so no screen is seen loading.
#include <initializer_list>
#include <utility>

#include "CurtainTarget.h"
#include "qelgame/StaticObject3D.h"

class CBlind : public qelgame::CStaticObject3D {
public:
    enum ESlot {
        kSlotPlace = 0, kSlotPlaceVisit = 1, kSlotChooseBody = 2, kSlotMainFrame = 3, kSlotForm = 4,
        kSlotWelcome = 5, kSlotColorWin = 6, kSlotBooty = 7, kSlotPacebook = 8, kSlotYouWin = 9,
        kSlotYouLose = 10, kSlotEndOfGame = 11, kSlotFinal = 12, kSlotMenuMusic = 13, kSlotBodyColor = 14,
        kSlotBuyAppartment = 15, kSlotCount = 16
    };

    explicit CBlind(qelgame::CGameCore* core) : qelgame::CStaticObject3D(core) {}
    ~CBlind() override = default;

    // Ignored unless the curtain is idle (alpha exactly 0); slots filled before stay.
    void Start(float targetAlpha, float speed, float hold, ICurtainTarget* place);
    void StartWithTargets(ICurtainTarget* form, ICurtainTarget* chooser, float targetAlpha, float speed,
                          float hold);
    // Fills the slots and starts in one step, only when the curtain is idle; a busy curtain
    // leaves every slot as it was and answers false (the caller tries again later).
    bool FillAndStart(std::initializer_list<std::pair<int, ICurtainTarget*>> slots, float targetAlpha, float speed,
                      float hold);
    void StartOpening(float speed);
    using qelgame::CStaticObject3D::Update;   // the object's own update stays callable
    void Update(float dt);
    // Dims at once and holds there until StartOpening.
    void ShowAtAlpha(float alpha);
    void RenderWithAlpha(float alpha);
    // Clears the curtain at once (used on the overlay when the city map closes).
    void ResetClear();

    // Called before slots 0 and 1 run (the game clears its walking marker).
    static void (*s_onPlaceSlot)();

    // How far the curtain covers the screen; apart from the drawn alpha, which
    // rendering sets and restores. Screens of every area read it by this name,
    // so the rename waits until their branches have landed.
    // cppcheck-suppress duplInheritedMember
    float m_alpha = 0.0f;
    float m_hold = -1.0f;
    float m_targetAlpha = 0.0f;
    float m_speed = 1.0f;
    int m_opening = 0;
    int m_active = 0;
    ICurtainTarget* m_slots[kSlotCount] = {};

private:
    bool Begin(float targetAlpha, float speed, float hold);
    void RunSlots();
    void Toggle(int slot, ICurtainTarget* target, unsigned overlayShowsBefore);

    unsigned m_shows = 0;   // ShowAtAlpha calls, so a run can tell a dimming its own screens put up
};

// Loads the curtain model; null (and the object deleted) when it fails.
CBlind* CreateBlind(qelgame::CGameCore* core);

extern CBlind* g_blind;          // the screen switcher
extern CBlind* g_overlayBlind;   // the dimming layer behind message boxes and popups
extern CBlind*& g_pOverlayBlind;
