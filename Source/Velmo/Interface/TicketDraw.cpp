// SPDX-License-Identifier: GPL-3.0-or-later
// The card on screen: which background shows, drawing, placing and scaling
// the parts, and the firework.
#include "Bar.h"
#include "Effect/ParticleEffect.h"
#include "Ticket.h"
#include "qelgame/GUILabel.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TriangleObject3D.h"

using qelmath::Vec3;

// The three plain rows follow the state order (available, owned, unqualified), and the gold rows
// repeat that order from kRowGoldPlain. So the row is the base plus the state. An out-of-range
// state counts as available. For example, an owned gold job gives 3 + 1 = 4, which is
// kRowGoldGreen.
int CTicket::BackgroundRow() const
{
    const int state = (m_state >= kAvailable && m_state <= kUnqualified) ? m_state : kAvailable;
    return (IsGoldJob() ? kRowGoldPlain : kRowPlain) + state;
}

// An out-of-range look falls back to normal. The result is null when that background was not
// loaded, and callers check for it.
qelgame::CStaticObject3D* CTicket::CurrentBackground() const
{
    const int look = (m_look >= 0 && m_look < kLookCount) ? m_look : kLookNormal;
    return m_backgrounds[BackgroundRow()][look];
}

// Always returns 0.
int CTicket::Render()
{
    RenderBody();
    RenderTitle();
    return 0;
}

void CTicket::RenderTitle()
{
    if (m_labelUp) m_labelUp->Render();
}

// The icon is recentred on the icon trigger's box on each draw, so it follows the trigger wherever
// it was moved: a box from x -40 to 40 puts the icon at x 0. A list card's icon is drawn at half
// width and height. The bar replaces the lower label only while m_worked is 1. The firework comes
// last so it lies over the card.
void CTicket::RenderBody()
{
    if (auto* background = CurrentBackground()) background->Render();
    if (m_icon && m_iconTrigger) {
        Vec3 lo, hi;
        m_iconTrigger->GetAABBox(lo, hi, 1);
        m_icon->SetPositionX3D(lo.x + (hi.x - lo.x) * 0.5f);
        m_icon->SetPositionZ3D(lo.z + (hi.z - lo.z) * 0.5f);
        if (IsListCard()) {
            m_icon->SetScaleX(0.5f);
            m_icon->SetScaleZ(0.5f);
        }
        m_icon->Render();
    }
    if (m_worked == 1 && m_bar)
        m_bar->Render();
    else if (m_labelDown)
        m_labelDown->Render();
    if (m_firework) m_firework->Render();
}

void CTicket::UpdatePosition()
{
    const Vec3& p = m_position;
    if (m_clickTrigger) m_clickTrigger->SetPosition3D(p);
    for (auto& row : m_backgrounds)
        for (auto* b : row)
            if (b) b->SetPosition3D(p);
    if (m_look == kLookPressed) {
        const Vec3 shifted(p.x + 1.0f, p.y, p.z - 1.0f);
        for (auto* label : {m_labelUp, m_labelDown})
            if (label) label->SetPosition3D(shifted);
        if (m_iconTrigger) m_iconTrigger->SetPosition3D(shifted);
    }
    // Labels take screen coordinates with the origin at the top left and y growing downward: a
    // card at x -100, z 200 puts them at (412, 184).
    for (auto* label : {m_labelUp, m_labelDown})
        if (label) label->SetPosition2D(p.x + 512.0f, 384.0f - p.z, 0.0f, 1);
    if (m_iconTrigger) m_iconTrigger->SetPosition3D(p);
    // Bar parts take only x and z, so each keeps its own height.
    if (m_bar) {
        for (auto* part : {m_bar->m_background, m_bar->m_fill, m_bar->m_icon})
            if (part) {
                part->SetPositionX3D(p.x);
                part->SetPositionZ3D(p.z);
            }
        // The pruning mark sits 55 units right and 55 down, scaled by its own Z scale: at scale
        // 0.5 the offset is 27.5.
        if (auto* pruning = m_bar->m_pruning) {
            pruning->SetPositionX3D(p.x + 55.0f * pruning->GetScaleZ());
            pruning->SetPositionZ3D(p.z - 55.0f * pruning->GetScaleZ());
        }
    }
}

// The bar's pruning part is left out here and is scaled only by SetScaleY.
void CTicket::SetScaleX(float s)
{
    if (m_icon) m_icon->SetScaleX(s);
    if (m_clickTrigger) m_clickTrigger->SetScaleX(s);
    for (auto& row : m_backgrounds)
        for (auto* b : row)
            if (b) b->SetScaleX(s);
    for (auto* label : {m_labelUp, m_labelDown})
        if (label) label->SetScaleX(s);
    if (m_iconTrigger) m_iconTrigger->SetScaleX(s);
    if (m_bar)
        for (auto* part : {m_bar->m_background, m_bar->m_fill, m_bar->m_icon})
            if (part) part->SetScaleX(s);
}

void CTicket::SetScaleY(float s)
{
    // Models stand in the x-z plane: their screen height is the Z scale; labels use Y.
    if (m_icon) m_icon->SetScaleZ(s);
    if (m_clickTrigger) m_clickTrigger->SetScaleZ(s);
    for (auto& row : m_backgrounds)
        for (auto* b : row)
            if (b) b->SetScaleZ(s);
    // Our labels measure their box's height in Z; the name and the price shrink with the card so that
    // they stay inside it.
    for (auto* label : {m_labelUp, m_labelDown})
        if (label) {
            label->SetScaleY(s);
            label->SetScaleZ(s);
            label->SetTextScale(s);
        }
    if (m_iconTrigger) m_iconTrigger->SetScaleZ(s);
    if (m_bar)
        for (auto* part : {m_bar->m_background, m_bar->m_fill, m_bar->m_pruning, m_bar->m_icon})
            if (part) part->SetScaleZ(s);
}

void CTicket::SetScale(float s)
{
    SetScaleX(s);
    SetScaleY(s);
}

// The firework follows the click trigger. Once its effect ends it is deleted, so a null m_firework
// means nothing is playing.
void CTicket::UpdateEffect(float dt)
{
    if (!m_firework) return;
    if (m_clickTrigger) m_firework->SetPosition3D(m_clickTrigger->GetPosition3D());
    m_firework->Update(dt, nullptr);
    if (m_firework->IsEffectWorkEnd()) ReleaseEffect();
}

void CTicket::ReleaseEffect()
{
    delete m_firework;
    m_firework = nullptr;
}

// An existing clone is reused rather than cloned again, and Clear restarts it from the beginning.
void CTicket::StartFirework(Embervane::CParticleEffect* prototype)
{
    if (!prototype) return;
    if (!m_firework) m_firework = prototype->Clone();
    if (!m_firework) return;
    m_firework->Clear();
    m_firework->Start(1);
}
