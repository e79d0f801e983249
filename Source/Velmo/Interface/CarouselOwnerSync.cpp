// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping the owner screen up to date: the current offer's name and
// description, and the action button and progress bar for jobs and courses.
#include "Bar.h"
#include "Carousel.h"
#include "CardSubject.h"
#include "Ticket.h"
#include "TicketCourse.h"
#include "qelgame/GUIButton.h"
#include "qelgame/GUILabel.h"
#include "qelgame/GameCore.h"
#include "qelgame/TextManager.h"

namespace {
// A disabled button is drawn at half alpha, so its state is visible; a null button is ignored.
void SetButton(qelgame::CGUIButton* button, int enable)
{
    if (!button) return;
    button->SetEnable(enable);
    button->SetAlpha(enable ? 1.0f : 0.5f);
}
} // namespace

void CCarousel::ReportCurrent()
{
    const int nearest = Nearest();
    // The labels change only when the nearest card changes, not every frame; RemoveListEntry
    // resets m_current to -1, which forces a refresh.
    if (nearest < 0 || nearest == m_current) return;
    m_current = nearest;
    if (!m_owner) return;
    const CTicket* ticket = Tickets()[nearest];
    if (m_owner->nameLabel)
        m_owner->nameLabel->SetText(ticket->m_labelUp ? ticket->m_labelUp->GetText() : ticket->m_title);
    if (m_owner->descriptionLabel)
        m_owner->descriptionLabel->SetText(ticket->m_subject ? ticket->m_subject->CardDescription() : std::wstring());
}

void CCarousel::UpdateOwnerAction()
{
    // Only offer carousels whose owner has a progress bar are synced.
    if (!m_owner || m_offerTickets.empty() || !m_owner->bar) return;
    const CTicket* ticket = CurrentTicket();
    if (!ticket) return;
    qelgame::CGUIButton* button = m_owner->actionButton;
    const int place = m_owner->placeType;
    // A course's button is disabled once attendance reaches the lesson count; for place 4 the rule
    // below runs later and can override this.
    if (const auto* course = dynamic_cast<const ICourseCard*>(ticket->m_subject))
        SetButton(button, course->Attendance() == course->LessonCount() ? 0 : 1);

    // Runs every frame: the caption is laid out again only when it changes.
    auto caption = [this, button](const wchar_t* key) {
        if (!button || !m_core || !m_core->GetTextManager()) return;
        const std::wstring& text = m_core->GetTextManager()->GetText(L"k_place_bok_text", key);
        if (button->GetText() != text) button->SetText(text);
    };
    // Only a worked offer copies its progress and shows the bar; any other offer hides it.
    if (ticket->m_worked) {
        if (ticket->m_bar) m_owner->bar->SetProgress(ticket->m_bar->GetProgress());
        if (place == 4) SetButton(button, ticket->m_state == CTicket::kOwned ? 0 : 1);
        if (place >= 9 && place <= 11) caption(L"t_bok_engage");
        m_owner->bar->m_shown = 1;
    } else {
        // The button is re-enabled only while disabled, so its alpha is not reset every frame.
        if (place == 4 && button && !button->GetEnable()) SetButton(button, 1);
        if (place == 9 || place == 10) caption(L"t_bok_college");
        if (place == 11) caption(L"t_bok_stadium");
        m_owner->bar->m_shown = 0;
    }
}
