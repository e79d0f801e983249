// SPDX-License-Identifier: GPL-3.0-or-later
// The carousel's frame: the queue of newly qualified cards, the card layout
// along the path, and the fixed-step motion of the row.
#include <algorithm>
#include <cmath>

#include "Carousel.h"
#include "Ticket.h"
#include "qelgame/MouseCursor.h"

int CCarousel::Update(float dt, qelgame::CMouseCursor* cursor)
{
    // The cursor's 3D position is kept for MotionStep, which follows it while a card is dragged;
    // without a cursor the last stored position stays.
    if (cursor) m_cursorPosition = cursor->GetPosition3D(1);
    AdvanceChangeQueue();
    LayOutTickets();
    // Input waits while a change is shown or still queued, so a click cannot pull the row away
    // from a card that is about to be lit.
    if (m_mode != kShowChange && m_changed.empty() && cursor) HandleInput(cursor);
    StepMotion(dt);
    ReportCurrent();
    UpdateOwnerAction();
    if (m_mode != kShowChange) UpdateHint(cursor);
    return 0;
}

void CCarousel::AdvanceChangeQueue()
{
    // Nothing is popped while a change is showing; ShowChangeAtCentre clears the flag once that
    // card comes near the centre.
    if (m_changeShowing) return;
    // Counted in calls: half a step of slack keeps rounding from adding a call.
    if (m_changeTimer > m_step * 0.5f) {
        m_changeTimer -= m_step;
        return;
    }
    // The timer restarts even on an empty queue. With m_step 0.1 it steps from 0.9 down to about 0
    // over nine calls, and the tenth call, at or below 0.05, pops, so at most one card is released
    // per ten calls.
    m_changeTimer = 0.9f;
    if (m_changed.empty()) return;
    // The queue is read from its back, so the number added last is shown first.
    const int ownNum = m_changed.back();
    m_changed.pop_back();
    // A number from before a reload names no card any more.
    if (ownNum < 0 || ownNum >= Count()) return;
    m_selection = ownNum;
    m_mode = kShowChange;
    m_changeShowing = 1;
}

void CCarousel::LayOutTickets()
{
    static constexpr float kScale[6] = {0.7f, 0.8f, 1.2f, 1.2f, 0.8f, 0.7f};
    const float path[6] = {m_pathStart, m_pathStart + m_handle, m_pathStart + m_handle,
                           m_pathEnd - m_handle,   m_pathEnd - m_handle,   m_pathEnd};
    m_centre = (m_pathStart + m_pathEnd) * 0.5f;
    auto& tickets = Tickets();
    m_count = Count();
    const int half = m_count / 2;
    for (int i = 0; i < m_count; ++i) {
        CTicket* ticket = tickets[i];
        // Example: five cards, half 2, spacing 0.2, phase 0.5 give t 0.1, 0.3, 0.5, 0.7, 0.9, so
        // the middle card sits mid path; values past 0 or 1 pin a card to an end of the path.
        const float t = std::clamp((i - half) * m_spacing + m_phase, 0.0f, 1.0f);
        if (m_listKind) {
            ticket->m_position.x = m_row;   // a list's row is its column
            ticket->m_position.z = Bezier(t, path);
        } else {
            ticket->m_position.x = Bezier(t, path);
            ticket->m_position.z = m_row;
        }
        ticket->UpdatePosition();
        ticket->UpdateEffect(m_step);
        // Scale follows the same t through kScale and is capped at 1, so only cards towards the
        // ends shrink; a list leaves its cards' scale alone.
        if (!m_listKind) ticket->SetScale(std::min(Bezier(t, kScale), 1.0f));
    }
    BuildDrawOrder();
    // Every frame any card left in the selected look goes back to the normal look.
    for (CTicket* ticket : tickets)
        if (ticket->m_look == CTicket::kLookSelected) ticket->m_look = CTicket::kLookNormal;
}

void CCarousel::BuildDrawOrder()
{
    m_count = Count();
    m_drawOrder.clear();
    const int c = Nearest();
    if (c < 0) return;
    // Outer cards first, the nearest last (on top).
    for (int i = 0; i < c; ++i) m_drawOrder.push_back(i);
    for (int i = m_count - 1; i > c; --i) m_drawOrder.push_back(i);
    m_drawOrder.push_back(c);
}

void CCarousel::StepMotion(float dt)
{
    m_accumulator += dt;
    // The strict comparison keeps leftover time, even exactly one step, for the next frame; the
    // motion only ever advances in whole steps of m_step.
    while (m_accumulator > m_step) {
        m_accumulator -= m_step;
        MotionStep();
    }
}

void CCarousel::MotionStep()
{
    const bool selected = m_selection >= 0 && m_selection < Count();
    if (!m_dragging) {
        // Spring toward the selected card: velocity is proportional to its distance from the
        // centre. In the carousel, not a list, a card within 10 units of the centre has its change
        // shown.
        if ((m_mode == kGoToSelection || m_mode == kShowChange) && selected) {
            const float offset = Coordinate(m_selection) - m_centre;
            m_velocity = offset * m_step * m_spring;
            if (!m_listKind && std::fabs(offset) < 10.0f) ShowChangeAtCentre(Tickets()[m_selection]);
        } else if (m_mode == kSettle && selected) {
            m_velocity = (Coordinate(m_selection) - m_centre) * m_step * m_spring;
        } else if (m_mode == kFree) {
            const int n = Nearest();
            if (n >= 0) {
                m_velocity += (Coordinate(n) - m_centre) * m_step * m_spring * m_step;
                if (m_velocity * m_prevVelocity < 0.0f) {
                    m_mode = kSettle;
                    m_selection = n;
                }
                m_prevVelocity = m_velocity;
            }
        }
    } else if (selected) {
        // While dragging, the velocity pulls the selected card so that it keeps its grab offset
        // from the cursor along the row's axis.
        const float cursor = m_listKind ? m_cursorPosition.z : m_cursorPosition.x;
        m_velocity = (m_grabOffset - cursor + Coordinate(m_selection)) * m_dragGain;
    }
    m_phase -= m_velocity * m_step;
    m_velocity -= m_friction * m_velocity * m_step;
    const float reach = static_cast<float>(m_count / 2) * m_spacing;
    // Example: five cards with spacing 0.2 give reach 0.4, so the phase stays in 0.1..0.9. At 0.9
    // card 0 has t 0.5, and at 0.1 card 4 does. A bound hit reverses the velocity at a tenth of
    // its size.
    if (m_phase > reach + 0.5f || m_phase < 0.5f - reach) {
        m_phase = m_phase > reach + 0.5f ? reach + 0.5f : 0.5f - reach;
        m_velocity = -0.1f * m_velocity;
        m_prevVelocity = m_velocity;
    }
}

void CCarousel::ShowChangeAtCentre(CTicket* ticket)
{
    if (ticket->m_newlyQualified) {
        // While more changes are queued the mode stays kShowChange, so input stays blocked and the
        // next card is shown straight after.
        if (m_changed.empty()) m_mode = kGoToSelection;
        ticket->m_newlyQualified = 0;
        ticket->m_state = CTicket::kAvailable;
        if (Embervane::CParticleEffect* firework = FireworkEffect()) {
            ticket->StartFirework(firework);
            PlaySound(L"Vm_Salyut");
        }
        // Without the effect the change still ends, or the queue would wait forever.
        m_changeShowing = 0;
    } else if (m_mode == kShowChange) {
        // Already shown (it was clicked first, or reported twice): nothing to light.
        if (m_changed.empty()) m_mode = kGoToSelection;
        m_changeShowing = 0;
    }
}
