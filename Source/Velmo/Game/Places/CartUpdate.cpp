// SPDX-License-Identifier: GPL-3.0-or-later
// The clothes cart's frame: the slide, the list scrolled by the slider, the
// sum, checkout; the list drawn through its mask with prices in the window.
#include "Cart.h"

#include <string>
#include <utility>

#include "CardScroller.h"
#include "GlobalCurves.h"
#include "qelcore/RenderSystem.h"
#include "qelgame/GUIButton.h"
#include "qelgame/GUILabel.h"
#include "qelgame/GUISlider.h"
#include "qelgame/GameCore.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TriangleObject3D.h"

namespace {
// Icons sit 50 units left of their triggers, and the mask is drawn at y 500.
constexpr float kIconShiftX = -50.0f;
constexpr float kMaskY = 500.0f;

// Both arguments may be null; then nothing moves.
void MoveTo(qelgame::CBaseGeometryObject* object, CCurveMan* curve)
{
    if (object && curve) object->SetPosition3D(curve->GetCurrentPoint());
}
} // namespace

// Panel parts ride curve A, sum labels ride B, and checkout rides C. The slider is offset from A's
// point, and the sum labels show whenever B is not idle.
void CCart::PlaceControls()
{
    MoveTo(m_back, g_cartCurveA);
    MoveTo(m_listBack, g_cartCurveA);
    MoveTo(m_mask.get(), g_cartCurveA);
    MoveTo(m_totalLabel, g_cartCurveB);
    MoveTo(m_sumLabel, g_cartCurveB);
    MoveTo(m_checkout, g_cartCurveC);
    if (m_slider && g_cartCurveA) {
        const qelmath::Vec3 p = g_cartCurveA->GetCurrentPoint();
        m_slider->SetPosition3D(qelmath::Vec3(p.x + 487.0f, 0.0f, p.z - 120.0f));
    }
    const bool sumShown = g_cartCurveB && g_cartCurveB->GetState() != CCurveMan::kIdle;
    if (m_totalLabel) m_totalLabel->SetVisible(sumShown ? 1 : 0);
    if (m_sumLabel) m_sumLabel->SetVisible(sumShown ? 1 : 0);
}

int CCart::Update(float dt, qelgame::CMouseCursor* cursor)
{
    // While the cart is hidden, it updates nothing.
    if (!GetVisible()) return 0;
    // Only the checkout handler run by this frame's form update can set the flag again.
    m_checkoutClicked = false;
    qelgame::CGUIForm::Update(dt, cursor);
    for (CCurveMan* curve : {g_cartCurveA, g_cartCurveB, g_cartCurveC})
        if (curve) curve->Update(dt);
    PlaceControls();

    m_scroller->Update(dt, cursor);
    if (m_slider) {
        const float v = m_slider->GetValue();
        // A slider value of 1, for example, sets T to 0.666. A value outside 0..1 is ignored.
        if (v >= 0.0f && v <= 1.0f) m_scroller->SetT(0.333f + 0.333f * v);
    }
    for (const auto& entry : m_entries)
        if (entry->icon) {
            const qelmath::Vec3 p = entry->trigger->GetPosition3D();
            entry->icon->SetPosition3D(qelmath::Vec3(p.x + kIconShiftX, p.y, p.z));
        }
    // The sum label is rewritten only when the total differs from the last one shown.
    if (m_sumLabel && m_shownTotal != g_clothesCartTotal) {
        m_shownTotal = g_clothesCartTotal;
        m_sumLabel->SetText(L"$" + std::to_wstring(g_clothesCartTotal));
    }
    // Checkout comes last, after the list has been laid out. The store's follow-up runs after
    // every click, whether the purchase went through or not.
    if (std::exchange(m_checkoutClicked, false)) {
        Checkout();
        if (m_afterCheckout) m_afterCheckout();
    }
    // When the panel curve is idle again, the cart hides itself.
    if (g_cartCurveA && g_cartCurveA->GetState() == CCurveMan::kIdle) SetVisible(0);
    return 0;
}

void CCart::RenderList()
{
    qelcore::CRenderSystem* render = m_core ? m_core->GetRender() : nullptr;
    if (render) render->SetZEnable(true);
    if (m_mask) {
        m_mask->SetPositionY3D(kMaskY);
        m_mask->RenderTruncateTexture();
    }
    for (const auto& entry : m_entries) {
        if (entry->icon) entry->icon->Render();
        const float z = entry->trigger->GetPosition3D().z;
        // Prices are drawn only strictly between kWindowLow and kWindowHigh, and only for cards
        // with price text.
        if (!m_costLabel || entry->costText.empty() || !(z > kWindowLow && z < kWindowHigh)) continue;
        m_costLabel->SetText(entry->costText);
        m_costLabel->SetPosition3D(entry->trigger->GetPosition3D());
        m_costLabel->AddPositionX3D(-1.0f);
        m_costLabel->Render();
        ++m_pricesDrawn;
    }
    if (render) render->SetZEnable(false);
    if (m_listBack) m_listBack->Render();
}

int CCart::Render()
{
    // The count is cleared even when the cart is hidden.
    m_pricesDrawn = 0;
    if (!GetVisible()) return 0;
    for (qelgame::CGUIBaseObject* control :
         {static_cast<qelgame::CGUIBaseObject*>(m_totalLabel), static_cast<qelgame::CGUIBaseObject*>(m_sumLabel),
          m_back, static_cast<qelgame::CGUIBaseObject*>(m_checkout),
          static_cast<qelgame::CGUIBaseObject*>(m_slider)})
        if (control) control->Render();
    // The list and its prices appear only while the panel is fully open.
    if (g_cartCurveA && g_cartCurveA->GetState() == CCurveMan::kAtEnd) RenderList();
    return 1;
}
