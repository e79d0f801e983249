// SPDX-License-Identifier: GPL-3.0-or-later
// The carousel under the mouse: pressing, dragging and clicking cards, and the
// hint of the card under the cursor.
#include <cmath>

#include "Carousel.h"
#include "CardSubject.h"
#include "Ticket.h"
#include "UniHint.h"
#include "qelcore/InputSystem.h"
#include "qelgame/GameCore.h"
#include "qelgame/MouseCursor.h"
#include "qelgame/TriangleObject3D.h"

namespace {
bool UnderCursor(const CTicket* ticket, const qelmath::Vec3& cursor)
{
    return ticket->m_clickTrigger && ticket->m_clickTrigger->PickOrthoPointY(cursor, 1);
}
} // namespace

void CCarousel::HandleInput(qelgame::CMouseCursor* cursor)
{
    const qelcore::CInputSystem* input = m_core ? m_core->GetInput() : nullptr;
    if (!input) return;
    auto& tickets = Tickets();
    const float along = m_listKind ? m_cursorPosition.z : m_cursorPosition.x;

    if (input->IsButton(0, qelcore::INPUT_PRESSED) && !m_dragging) {
        m_mode = kFree;
        // Tried in draw order, so the card drawn on top wins.
        for (int index : m_drawOrder) {
            const CTicket* ticket = tickets[index];
            if (!UnderCursor(ticket, m_cursorPosition)) continue;
            const qelmath::Vec3& at = ticket->m_clickTrigger->GetPosition3D();
            m_selection = index;
            m_dragging = 1;
            m_pressCoordinate = along;
            m_grabOffset = along - (m_listKind ? at.z : at.x);
        }
    }

    const bool released = input->IsButton(0, qelcore::INPUT_RELEASED);
    if (!(released || !cursor->IsWindow()) || !m_dragging) return;
    // Only a press on a card ends in a click or a drag: a release elsewhere
    // must not act on a selection left from an earlier press.
    m_dragging = 0;
    const float moved = std::fabs(along - m_pressCoordinate);
    const bool selected = m_selection >= 0 && m_selection < Count();
    if (!m_listKind) {
        if (moved < kClickDistance) {
            m_mode = kGoToSelection;
            const ICardSubject* subject = selected ? tickets[m_selection]->m_subject : nullptr;
            if (subject && !subject->CardClickSound().empty() && cursor->IsWindow())
                PlaySound(subject->CardClickSound().c_str());
        } else {
            m_selection = -1;
        }
    } else if (released && moved < kListClickDistance && selected) {
        RemoveListEntry(m_selection);
    }
    m_prevVelocity = m_velocity;
}

void CCarousel::UpdateHint(qelgame::CMouseCursor* cursor)
{
    auto& tickets = Tickets();
    int rank = -1;
    if (cursor)
        for (int r = static_cast<int>(m_drawOrder.size()) - 1; r >= 0; --r)
            if (UnderCursor(tickets[m_drawOrder[r]], m_cursorPosition)) {
                rank = r;
                break;
            }
    if (rank < 0) {
        if (m_hoveredRank != -1) {
            m_hoveredRank = -1;
            if (g_uniHint) g_uniHint->Hide();
        }
        return;
    }
    CTicket* ticket = tickets[m_drawOrder[rank]];
    if (rank != m_hoveredRank) {
        m_hoveredRank = rank;
        if (g_uniHint) {
            g_uniHint->SetPosition(-340.0f, -80.0f, 0);
            g_uniHint->m_maxWidth = 300.0f;
            if (ticket->m_subject) ticket->m_subject->ShowHint(g_uniHint, m_core);
        }
    }
    const bool moving = m_selection >= 0 && m_mode != kGoToSelection && m_mode != kShowChange;
    if (!moving) ticket->m_look = CTicket::kLookSelected;
}
