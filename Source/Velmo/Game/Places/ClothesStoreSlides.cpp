// SPDX-License-Identifier: GPL-3.0-or-later
// The clothes store's slides: the fifteen curves, the opening and paint chains,
// and the cart's slides that follow them.
#include "ClothesStoreSlides.h"

#include "Cart.h"
#include "CurveMan.h"
#include "GlobalCurves.h"
#include "VelmoRegistry.h"
#include "qelgame/GameSoundSystem.h"

using qelmath::Vec3;

namespace {

// Each slide here is a curve at the given speed through three points: where it starts, a middle
// point and where it comes to rest.
std::unique_ptr<CCurveMan> SlideOfThree(float speed, Vec3 a, Vec3 b, Vec3 c)
{
    return std::make_unique<CCurveMan>(speed, 3, a, b, c);
}

// These three checks treat a null curve as being in none of their states, while SlideIdle treats
// null as idle; this matters for g_cartCurveA and g_cartCurveC, which may be null.
bool SlideForward(const CCurveMan* c) { return c && c->GetState() == CCurveMan::kForward; }
bool SlideBackward(const CCurveMan* c) { return c && c->GetState() == CCurveMan::kBackward; }
bool SlideAtEnd(const CCurveMan* c) { return c && c->GetState() == CCurveMan::kAtEnd; }
bool SlideIdle(const CCurveMan* c) { return !c || c->GetState() == CCurveMan::kIdle; }

} // namespace

CClothesStoreSlides::CClothesStoreSlides()
{
    for (int s = 0; s < kSlots; ++s) {
        // All four buttons share one path and all four scrollers share another, so the chains
        // alone decide when each one moves.
        m_curves[kButton0 + s] = SlideOfThree(4.0f, Vec3(250, 0, -20), Vec3(-20, 0, -20), Vec3(0, 0, -20));
        m_curves[kScroller0 + s] = SlideOfThree(4.0f, Vec3(0, 0, -700), Vec3(0, 0, 150), Vec3(0, 0, 0));
    }
    m_curves[kEntry] = SlideOfThree(3.0f, Vec3(580, 0, -15), Vec3(330, 0, -15), Vec3(380, 0, -15));
    m_curves[kAside] = SlideOfThree(4.0f, Vec3(380, 0, 0), Vec3(190, 0, 150), Vec3(0, 0, 50));
    // Every panel rests at its row; the panels' models sit at the lowest row.
    const float rest[kSlots] = {515, 337, 164, 0};
    // Each panel's path is offset by its row's rest value. For row 1, resting at 337, the panel
    // starts at 337 - 700 = -363, passes 487 and settles at 337.
    for (int s = 0; s < kSlots; ++s)
        m_curves[kPanel0 + s] =
            SlideOfThree(4.0f, Vec3(0, 0, rest[s] - 700), Vec3(0, 0, rest[s] + 150), Vec3(0, 0, rest[s]));
    m_curves[kExit] = SlideOfThree(4.0f, Vec3(0, 0, -434), Vec3(0, 0, -322), Vec3(0, 0, -352));
    // The chain links curves to each other, so it is set only after every curve exists.
    SetOpeningChain();
}

CClothesStoreSlides::~CClothesStoreSlides() = default;

// Panels, scrollers and buttons slide in one after another and leave in the
// opposite order; the figure comes after the last row and leaves last.
void CClothesStoreSlides::SetOpeningChain()
{
    // Get returns raw pointers, so the chains only link curves; m_curves keeps ownership.
    auto c = [this](int i) { return Get(i); };
    for (int first : {kPanel0, kScroller0}) {
        // Coming in, row s depends on row s-1. Going back, row s depends on row s+1, and the last
        // row depends on button 2, so rows leave from the last upward after the buttons.
        for (int s = 1; s < kSlots; ++s) c(first + s)->SetStartDependence(c(first + s - 1), 0.5f, 0);
        for (int s = 0; s + 1 < kSlots; ++s) c(first + s)->SetBackDependence(c(first + s + 1), 0.5f, 1);
        c(first + 3)->SetBackDependence(c(kButton2), 0.5f, 1);
    }
    // The entry follows the last scroller in, and button 0 follows the entry, so the buttons come
    // in only once the figure has arrived.
    c(kEntry)->SetStartDependence(c(kScroller3), 0.5f, 0);
    c(kEntry)->SetBackDependence(c(kButton0), 0.5f, 1);
    c(kButton0)->SetStartDependence(c(kEntry), 0.5f, 0);
    for (int s = 1; s < kSlots; ++s) c(kButton0 + s)->SetStartDependence(c(kButton0 + s - 1), 0.5f, 0);
    for (int s = 0; s + 1 < kSlots; ++s) c(kButton0 + s)->SetBackDependence(c(kButton0 + s + 1), 0.5f, 1);
    // This clears the back links that SetPaintChain gives to the exit and to the cart's curve.
    c(kExit)->SetBackDependence(nullptr, 0.5f, 1);
    if (g_cartCurveC) g_cartCurveC->SetBackDependence(nullptr, 0.5f, 1);
}

// Painting: everything but the figure slides out, the checkout button and the
// exit button with the rest.
void CClothesStoreSlides::SetPaintChain()
{
    auto c = [this](int i) { return Get(i); };
    // While painting, the last panel and scroller go back with button 0 instead of button 2. The
    // entry loses its back link, so the figure stays.
    c(kPanel3)->SetBackDependence(c(kButton0), 0.5f, 1);
    c(kScroller3)->SetBackDependence(c(kButton0), 0.5f, 1);
    c(kEntry)->SetBackDependence(nullptr, 0.5f, 1);
    // The cart's curve goes back with the exit, linked at 0.2 rather than 0.5.
    if (g_cartCurveC) g_cartCurveC->SetBackDependence(c(kExit), 0.2f, 1);
    c(kExit)->SetBackDependence(c(kButton3), 0.5f, 1);
}

void CClothesStoreSlides::Open()
{
    // Reset leaves the paint chain's links in place, so the opening chain is set again right after
    // it.
    for (auto& curve : m_curves) curve->Reset();
    SetOpeningChain();
    // Recording every scroller as idle lets each row's first slide-in count as a change in
    // PlayPanelSounds, so its open sound plays.
    m_lastScrollerState.fill(CCurveMan::kIdle);
    // Only the first panel and scroller are started here; the other rows, the entry and the
    // buttons follow through the start dependences.
    m_curves[kPanel0]->Start();
    m_curves[kScroller0]->Start();
}

void CClothesStoreSlides::StartPainting()
{
    SetPaintChain();
    m_curves[kButton3]->StartBack();
}

void CClothesStoreSlides::StepAside()
{
    m_curves[kAside]->Start();
}

void CClothesStoreSlides::ComeBack()
{
    // The figure stayed in while painting, so button 0 is started directly instead of waiting for
    // the entry, and the opening chain replaces the paint chain.
    m_curves[kAside]->StartBack();
    SetOpeningChain();
    m_curves[kPanel0]->Start();
    m_curves[kScroller0]->Start();
    m_curves[kButton0]->Start();
}

void CClothesStoreSlides::Step(float dt)
{
    // The exit is skipped here and stepped last, so a start from the checks below takes effect in
    // this same frame.
    for (int i = 0; i < kCurveCount; ++i)
        if (i != kExit) m_curves[i]->Update(dt);
    CCurveMan* button3 = m_curves[kButton3].get();
    CCurveMan* exit = m_curves[kExit].get();
    // The cart shows once the last button is more than a tenth of its way in.
    if (g_pCart && SlideForward(button3) && button3->GetT() > 0.1f && !g_pCart->GetVisible()) g_pCart->Show();
    if (SlideForward(g_cartCurveC) && g_cartCurveC->GetT() > 0.5f && SlideIdle(exit)) exit->Start();
    // When the exit slides back past its midpoint the cart closes. When the cart's curve A goes
    // back past its midpoint, the last button leaves, taking the rows with it.
    if (g_pCart && SlideBackward(exit) && exit->GetT() < 0.5f) g_pCart->Close();
    if (SlideBackward(g_cartCurveA) && g_cartCurveA->GetT() < 0.5f && SlideAtEnd(button3)) button3->StartBack();
    exit->Update(dt);
}

bool CClothesStoreSlides::RowsOut() const
{
    // In both chains panel 0 is the last panel to leave, so once it is idle no row is in.
    return SlideIdle(m_curves[kPanel0].get());
}

bool CClothesStoreSlides::FigureOut() const
{
    return SlideIdle(m_curves[kEntry].get());
}

qelmath::Vec3 CClothesStoreSlides::FigureAnchor(bool colourWindowShown)
{
    // The aside curve is used while the window shows or while the move runs in either direction;
    // otherwise the entry curve is used.
    const ECurve curve = colourWindowShown || !SlideIdle(m_curves[kAside].get()) ? kAside : kEntry;
    return m_curves[curve]->GetCurrentPoint();
}

void CClothesStoreSlides::PlayPanelSounds(qelgame::CGameSoundSystem* sound)
{
    static const wchar_t* const kOpen[kSlots] = {L"Panel_open0", L"Panel_open1", L"Panel_open2", L"Panel_open3"};
    static const wchar_t* const kClose[kSlots] = {L"Panel_close0", L"Panel_close1", L"Panel_close2", L"Panel_close3"};
    for (int s = 0; s < kSlots; ++s) {
        const int state = m_curves[kScroller0 + s]->GetState();
        // The state is recorded even when there is no sound system, so a missed sound is never
        // played later.
        if (state == m_lastScrollerState[static_cast<size_t>(s)]) continue;
        m_lastScrollerState[static_cast<size_t>(s)] = state;
        if (!sound) continue;
        if (state == CCurveMan::kForward) sound->Play(kOpen[s], 0.0f, 1);
        else if (state == CCurveMan::kBackward) sound->Play(kClose[s], 0.0f, 1);
    }
}
