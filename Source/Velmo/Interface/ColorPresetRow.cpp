// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColorPresetRow.h"

#include <cmath>

#include "ColorPreset.h"
#include "ExchangeSort.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TriangleObject3D.h"

namespace {
constexpr float kPresetFlightSpeed = 2.5f;
} // namespace

void CColorPresetRow::Load(qelgame::CGameCore* core, ColorPresetList presets, CColorWinMoreFlex* owner)
{
    m_presets = std::move(presets);
    for (auto& card : m_presets) card->SetOwner(owner);
    BuildScroller(core);
    m_drawOrder.assign(m_presets.size(), 0);
    for (size_t i = 0; i < m_drawOrder.size(); ++i) m_drawOrder[i] = static_cast<int>(i);
    m_taken = m_returning = -1;
}

void CColorPresetRow::Release()
{
    m_presets.clear();
    m_scroller.reset();
    m_takeCurve.reset();
    m_returnCurve.reset();
    m_drawOrder.clear();
    m_taken = m_returning = -1;
}

void CColorPresetRow::BuildScroller(qelgame::CGameCore* core)
{
    using V = qelmath::Vec3;
    using L = std::initializer_list<V>;
    m_scroller = std::make_unique<CCardScroller>(core, GetCount());
    // The row runs along the middle of its tray (the layout's PanelDownCurved), and its front
    // card, at 0.85 of the card's size, stands inside the tray's border.
    constexpr float z = -302.0f;
    m_scroller->SetMainCurve(new CCurveMan(
        1.0f, L{V(-300, 0, z), V(-300, 600, z), V(-300, 600, z), V(300, 600, z), V(300, 600, z), V(300, 0, z)}));
    m_scroller->SetScaleCurveA(new CCurveMan(1.0f, L{V(0.45f, 0, 0), V(1.25f, 0, 0), V(0.45f, 0, 0)}));
    // The row's middle stands at depth 600, in front of the window (about 200). A further
    // 600 would put it past the camera (at depth 1000) and the row would never be seen.
    m_scroller->SetOffset(0, 0, z);
    m_scroller->SetSpacing(0.132f);
    m_scroller->SetFollow(16.0f);
    m_scroller->ClearCardObjects();
    // A card whose trigger failed to load has nothing to scroll; the scroller
    // matches its positions to the cards it was given.
    for (auto& card : m_presets)
        if (card->GetCardTrigger()) m_scroller->AppendCardObject(card->GetCardTrigger());
}

CColorPreset* CColorPresetRow::GetPreset(int i) const
{
    return i >= 0 && i < GetCount() ? m_presets[static_cast<size_t>(i)].get() : nullptr;
}

int CColorPresetRow::FindByCard(const void* trigger) const
{
    if (!trigger) return -1;
    for (size_t i = 0; i < m_presets.size(); ++i)
        if (m_presets[i]->GetCardTrigger() == trigger) return static_cast<int>(i);
    return -1;
}

bool CColorPresetRow::TakeCurrent(const qelmath::Vec3* stand)
{
    if (m_takeCurve || m_returnCurve || !m_scroller) return false;
    const int k = m_scroller->GetCurrentIndex();
    const int i = FindByCard(m_scroller->GetCard(k));
    CColorPreset* card = GetPreset(i);
    const bool took = card && card->GetCardTrigger() && stand;
    if (took) {
        if (m_taken >= 0) {
            m_returning = m_taken;
            m_returnCurve = std::make_unique<CCurveMan>(
                kPresetFlightSpeed, std::initializer_list<qelmath::Vec3>{*stand, qelmath::Vec3(200, 610, -200),
                                                                         m_scroller->InsertionPoint()});
            m_returnCurve->Start();
        }
        m_taken = i;
        m_takeCurve = std::make_unique<CCurveMan>(
            kPresetFlightSpeed, std::initializer_list<qelmath::Vec3>{card->GetCardTrigger()->GetPosition3D(),
                                                                     qelmath::Vec3(0, 610, 0), *stand});
        m_takeCurve->Start();
        m_scroller->RemoveCard(k);
        CentreRow();
        // The row draws its cards smaller than their own size, the stand at their own.
        card->GetCardTrigger()->SetScaleX(1.0f);
        card->GetCardTrigger()->SetScaleZ(1.0f);
    }
    if (m_taken < 0) GlideToMiddle();
    return took;
}

void CColorPresetRow::CentreRow()
{
    // The cards left in the row spread to both sides of its middle one, not off to one side of the tray.
    if (m_scroller && m_scroller->GetCardCount() > 0) m_scroller->ShowCard((m_scroller->GetCardCount() - 1) / 2);
}

void CColorPresetRow::GlideToMiddle()
{
    const int n = m_scroller->GetCardCount();
    if (n <= 2) return;
    const int c = (n - 1) / 2 - 1;
    const float d = static_cast<float>(c) / static_cast<float>(n - 2) - m_scroller->GetT();
    m_scroller->SetDeceleration(0.75f);
    const float v = std::sqrt(std::fabs(1.5f * d));
    m_scroller->SetSpeed(d < 0.0f ? -v : v);
    m_scroller->SetCurrentIndex(c);
}

void CColorPresetRow::UpdateFlights(float dt)
{
    if (m_takeCurve) {
        m_takeCurve->Update(dt);
        CColorPreset* card = GetPreset(m_taken);
        if (card && card->GetCardTrigger()) card->GetCardTrigger()->SetPosition3D(m_takeCurve->GetCurrentPoint());
        if (card && card->GetPanel()) card->GetPanel()->SetAlpha(1.0f - m_takeCurve->GetT());
        if (m_takeCurve->GetState() == CCurveMan::kAtEnd) m_takeCurve.reset();
    }
    if (m_returnCurve) {
        m_returnCurve->Update(dt);
        CColorPreset* card = GetPreset(m_returning);
        if (card && card->GetCardTrigger()) card->GetCardTrigger()->SetPosition3D(m_returnCurve->GetCurrentPoint());
        if (card && card->GetPanel()) card->GetPanel()->SetAlpha(m_returnCurve->GetT());
        if (m_returnCurve->GetState() == CCurveMan::kAtEnd) {
            m_returnCurve.reset();
            if (card && m_scroller) m_scroller->AddCard(card->GetCardTrigger());
            CentreRow();
            m_returning = -1;
        }
    }
}

void CColorPresetRow::FinishFlights()
{
    if (m_takeCurve) {
        CColorPreset* taken = GetPreset(m_taken);
        if (taken && taken->GetCardTrigger()) taken->GetCardTrigger()->SetPosition3D(m_takeCurve->GetPoint(1.0f));
        if (taken && taken->GetPanel()) taken->GetPanel()->SetAlpha(0.0f);
        m_takeCurve.reset();
    }
    if (m_returnCurve) {
        CColorPreset* back = GetPreset(m_returning);
        if (back && back->GetCardTrigger()) {
            back->GetCardTrigger()->SetPosition3D(m_returnCurve->GetPoint(1.0f));
            if (m_scroller) m_scroller->AddCard(back->GetCardTrigger());
        }
        if (back && back->GetPanel()) back->GetPanel()->SetAlpha(1.0f);
        m_returnCurve.reset();
        m_returning = -1;
    }
}

void CColorPresetRow::SortByDepth()
{
    const size_t n = m_presets.size();
    m_drawOrder.resize(n);
    m_depthKeys.resize(n);
    for (size_t i = 0; i < n; ++i) {
        m_drawOrder[i] = static_cast<int>(i);
        const CColorPreset& card = *m_presets[i];
        // A card whose panel failed goes by its trigger, or at the back without either.
        if (card.GetPanel()) m_depthKeys[i] = card.GetPanel()->GetPosition3D().y;
        else if (card.GetCardTrigger()) m_depthKeys[i] = card.GetCardTrigger()->GetPosition3D().y;
        else m_depthKeys[i] = 0.0f;
    }
    ExchangeSortAscending(m_depthKeys, m_drawOrder);
}

void CColorPresetRow::Render() const
{
    for (int i : m_drawOrder)
        if (CColorPreset* card = GetPreset(i)) card->Render(i == m_taken ? 1 : 0);
}
