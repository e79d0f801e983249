// SPDX-License-Identifier: GPL-3.0-or-later
// The clothes store's slides: the fifteen curves, the opening and paint
// chains, the exit through the curtain and the hand-over to the colour window.
#include "ClothesStoreInterface.h"

#include "Blind.h"
#include "Cart.h"
#include "CardScroller.h"
#include "ColorWinMoreFlex.h"
#include "CurveMan.h"
#include "GlobalCurves.h"
#include "Place.h"
#include "VelmoRegistry.h"
#include "qelgame/GUIButton.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"

using qelmath::Vec3;

namespace {
using Curve = std::unique_ptr<CCurveMan>;

// Builds a three-point curve at the given speed: start, overshoot and rest.
Curve Three(float speed, Vec3 a, Vec3 b, Vec3 c) { return std::make_unique<CCurveMan>(speed, 3, a, b, c); }

bool Forward(const CCurveMan* c) { return c && c->GetState() == CCurveMan::kForward; }
bool Backward(const CCurveMan* c) { return c && c->GetState() == CCurveMan::kBackward; }
bool AtEnd(const CCurveMan* c) { return c && c->GetState() == CCurveMan::kAtEnd; }
// A null curve counts as idle, while the other tests treat it as false. A missing curve never
// holds up a wait for idleness.
bool Idle(const CCurveMan* c) { return !c || c->GetState() == CCurveMan::kIdle; }
} // namespace

// Each button starts at x 250, overshoots to -20 and settles at 0. Each scroller comes from z
// -700, overshoots to 150 and settles at 0. The figure's entry curve runs x 580, 330, 380.
void CClothesStoreInterface::BuildCurves()
{
    for (int s = 0; s < kSlots; ++s) {
        m_curves[kButton0 + s] = Three(4.0f, Vec3(250, 0, -20), Vec3(-20, 0, -20), Vec3(0, 0, -20));
        m_curves[kScroller0 + s] = Three(4.0f, Vec3(0, 0, -700), Vec3(0, 0, 150), Vec3(0, 0, 0));
    }
    m_curves[kEntry] = Three(3.0f, Vec3(580, 0, -15), Vec3(330, 0, -15), Vec3(380, 0, -15));
    m_curves[kAside] = Three(4.0f, Vec3(380, 0, 0), Vec3(190, 0, 150), Vec3(0, 0, 50));
    // Every panel rests at its row; the panels' models sit at the lowest row.
    const float rest[kSlots] = {515, 337, 164, 0};
    for (int s = 0; s < kSlots; ++s)
        m_curves[kPanel0 + s] = Three(4.0f, Vec3(0, 0, rest[s] - 700), Vec3(0, 0, rest[s] + 150), Vec3(0, 0, rest[s]));
    // The exit button comes from z -434, overshoots to -322 and settles at -352.
    m_curves[kExit] = Three(4.0f, Vec3(0, 0, -434), Vec3(0, 0, -322), Vec3(0, 0, -352));
}

// Panels, scrollers and buttons slide in one after another and leave in the
// opposite order; the figure comes after the last row and leaves last.
void CClothesStoreInterface::SetOpeningChain()
{
    auto c = [this](int i) { return m_curves[i].get(); };
    for (int first : {kPanel0, kScroller0}) {
        // Each later slot starts off the one before it, and each slot's return is tied to the next
        // slot. The last panel and the last scroller return only after button 2.
        for (int s = 1; s < kSlots; ++s) c(first + s)->SetStartDependence(c(first + s - 1), 0.5f, 0);
        for (int s = 0; s + 1 < kSlots; ++s) c(first + s)->SetBackDependence(c(first + s + 1), 0.5f, 1);
        c(first + 3)->SetBackDependence(c(kButton2), 0.5f, 1);
    }
    // The figure comes in after the last scroller, and the buttons come in after the figure.
    c(kEntry)->SetStartDependence(c(kScroller3), 0.5f, 0);
    c(kEntry)->SetBackDependence(c(kButton0), 0.5f, 1);
    c(kButton0)->SetStartDependence(c(kEntry), 0.5f, 0);
    for (int s = 1; s < kSlots; ++s) c(kButton0 + s)->SetStartDependence(c(kButton0 + s - 1), 0.5f, 0);
    for (int s = 0; s + 1 < kSlots; ++s) c(kButton0 + s)->SetBackDependence(c(kButton0 + s + 1), 0.5f, 1);
    // The exit's back link and the cart button's back link are cleared. This undoes the links
    // SetPaintChain makes.
    c(kExit)->SetBackDependence(nullptr, 0.5f, 1);
    if (g_cartCurveC) g_cartCurveC->SetBackDependence(nullptr, 0.5f, 1);
}

// Painting: everything but the figure slides out, the checkout button and the
// exit button with the rest.
void CClothesStoreInterface::SetPaintChain()
{
    auto c = [this](int i) { return m_curves[i].get(); };
    // The last panel and the last scroller now wait on button 0 instead of button 2.
    c(kPanel3)->SetBackDependence(c(kButton0), 0.5f, 1);
    c(kScroller3)->SetBackDependence(c(kButton0), 0.5f, 1);
    // The figure's back link is dropped, so it stays while the rest leaves.
    c(kEntry)->SetBackDependence(nullptr, 0.5f, 1);
    // The cart's button now leaves with the exit, and the exit with button 3.
    if (g_cartCurveC) g_cartCurveC->SetBackDependence(c(kExit), 0.2f, 1);
    c(kExit)->SetBackDependence(c(kButton3), 0.5f, 1);
}

void CClothesStoreInterface::StepCurvesAndExit(float dt)
{
    for (int i = 0; i < kCurveCount; ++i)
        if (i != kExit) m_curves[i]->Update(dt);
    CCurveMan* button3 = m_curves[kButton3].get();
    CCurveMan* exit = m_curves[kExit].get();
    // Each handoff fires at a point along the curve before it. The cart shows once button 3 is 0.1
    // along. The exit starts when the cart button passes 0.5. The cart closes when the returning
    // exit falls under 0.5. Button 3 returns when the cart panel falls under 0.5.
    if (g_pCart && Forward(button3) && button3->GetT() > 0.1f && !g_pCart->GetVisible()) g_pCart->Show();
    if (Forward(g_cartCurveC) && g_cartCurveC->GetT() > 0.5f && Idle(exit)) exit->Start();
    if (g_pCart && Backward(exit) && exit->GetT() < 0.5f) g_pCart->Close();
    if (Backward(g_cartCurveA) && g_cartCurveA->GetT() < 0.5f && AtEnd(button3)) button3->StartBack();
    exit->Update(dt);
    // Nothing more happens until the first panel has fully slid out.
    if (!Idle(m_curves[kPanel0].get())) return;
    if (Idle(m_curves[kEntry].get())) {
        // Everything has slid out: the place closes and the map opens.
        if (m_leaving || !g_blind || g_blind->m_alpha != 0.0f) return;
        m_leaving = 1;
        if (ICurtainTarget* map = CityMapTarget()) g_blind->m_slots[CBlind::kSlotMainFrame] = map;
        g_blind->Start(1.0f, 7.0f, 0.1f, m_place);
    } else if (s_paintPart || s_paintArticle) {
        StepPainting();
    }
}

void CClothesStoreInterface::StepPainting()
{
    CColorWinMoreFlex* window = g_pColorWinMoreFlex;
    CCurveMan* slide = window ? window->GetCurve(CColorWinMoreFlex::kMain) : nullptr;
    // When the colour window is hidden and still, it opens on the piece being painted, and the
    // figure steps aside.
    if (slide && Idle(slide) && !window->GetVisible()) {
        window->ShowForPlace(s_paintPart, s_paintArticle, s_paintCard ? static_cast<void*>(s_paintCard) : this, 0, 1);
        m_curves[kAside]->Start();
        return;
    }
    // The method waits until the window is sliding back and is under 0.9 of its curve. With no
    // window, the rows come back at once.
    if (slide && !(Backward(slide) && slide->GetT() < 0.9f)) return;
    // The window is leaving (or there is none): the rows come back.
    m_curves[kAside]->StartBack();
    SetOpeningChain();
    m_curves[kPanel0]->Start();
    m_curves[kScroller0]->Start();
    m_curves[kButton0]->Start();
    s_paintPart = nullptr;
    s_paintArticle = nullptr;
    s_paintCard = nullptr;
}

qelmath::Vec3 CClothesStoreInterface::FigureAnchor()
{
    const bool aside = g_pColorWinMoreFlex && g_pColorWinMoreFlex->GetVisible();
    // The figure follows the aside curve while the colour window shows or while the aside slide
    // moves. Otherwise it follows the entry curve.
    const ECurve curve = aside || !Idle(m_curves[kAside].get()) ? kAside : kEntry;
    return m_curves[curve]->GetCurrentPoint();
}

void CClothesStoreInterface::PlaceControls()
{
    for (int s = 0; s < kSlots; ++s) {
        const Vec3 panel = m_curves[kPanel0 + s]->GetCurrentPoint();
        for (qelgame::CGUIBaseObject* control :
             {m_backs[s], static_cast<qelgame::CGUIBaseObject*>(m_left[s]), static_cast<qelgame::CGUIBaseObject*>(m_right[s])})
            if (control) control->SetPosition3D(panel);
        if (m_scrollers[s]) {
            const Vec3 offset = m_curves[kScroller0 + s]->GetCurrentPoint();
            m_scrollers[s]->SetOffset(offset.x, offset.y, offset.z);
        }
        const Vec3 button = m_curves[kButton0 + s]->GetCurrentPoint();
        if (m_paint[s]) m_paint[s]->SetPosition3D(button);
        // The undress buttons take only the button curve's x, plus 295.
        if (m_undress[s]) m_undress[s]->SetPositionX3D(button.x + 295.0f);
    }
    if (m_persBase) m_persBase->SetPosition3D(FigureAnchor());
    if (m_exit) m_exit->SetPositionZ3D(m_curves[kExit]->GetCurrentPoint().z);
}

void CClothesStoreInterface::PlayPanelSounds()
{
    static const wchar_t* const kOpen[kSlots] = {L"Panel_open0", L"Panel_open1", L"Panel_open2", L"Panel_open3"};
    static const wchar_t* const kClose[kSlots] = {L"Panel_close0", L"Panel_close1", L"Panel_close2", L"Panel_close3"};
    qelgame::CGameSoundSystem* sound = m_core ? m_core->GetSound() : nullptr;
    for (int s = 0; s < kSlots; ++s) {
        // A row's sound plays only when its scroller's state changes. The state is recorded even
        // without a sound system, so no stale sound plays later.
        const int state = m_curves[kScroller0 + s]->GetState();
        if (state == s_lastScrollerState[s]) continue;
        s_lastScrollerState[s] = state;
        if (!sound) continue;
        if (state == CCurveMan::kForward) sound->Play(kOpen[s], 0.0f, 1);
        else if (state == CCurveMan::kBackward) sound->Play(kClose[s], 0.0f, 1);
    }
}
