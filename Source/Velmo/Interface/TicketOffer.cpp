// SPDX-License-Identifier: GPL-3.0-or-later
// The card against its offer and the player character: requirement, job and
// course checks, gold rows, and the offer's colour preview.
#include <algorithm>
#include <vector>

#include "Bar.h"
#include "CardSubject.h"
#include "Carousel.h"
#include "Ticket.h"
#include "TicketCourse.h"
#include "qelcore/Log.h"
#include "qelgame/StaticObject3D.h"

int CTicket::IsGoldJob() const
{
    if (!m_subject) return 0;
    const SJobCardState job = m_subject->JobCardState();
    return job.isJob && job.gold ? 1 : 0;
}

void CTicket::UpdateRequirementState(int silent)
{
    if (!m_subject) return;
    if (const auto flags = m_subject->PlayerFlags()) UpdateRequirementState(silent, *flags);
}

void CTicket::UpdateRequirementState(int silent, std::span<const int32_t> flags)
{
    if (!m_subject) return;
    std::vector<int> held;
    for (int32_t id : flags)
        if (id != -1) held.push_back(id);
    const std::vector<std::wstring>& requirements = m_subject->CardRequirements();
    if (requirements.size() > held.size()) {
        m_state = kUnqualified;
        return;
    }
    for (const std::wstring& name : requirements) {
        const int id = m_subject->RequirementId(name);
        // Id 0 names no requirement: a zeroed flag slot must not satisfy it.
        if (id == 0 || std::find(held.begin(), held.end(), id) == held.end()) {
            m_state = kUnqualified;
            return;
        }
    }
    if (silent || m_state != kUnqualified) return;
    if (m_ownNum != -1) {
        if (m_owner) m_owner->NotifyTicketChanged(m_ownNum);
    } else {
        qelcore::InitError(L"OwnNumInCarousel == -1, some error occuired, some of Tickets do not get own num");
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
    }
    // The state stays unqualified until the carousel shows the change.
    m_newlyQualified = 1;
}

void CTicket::UpdateJobState()
{
    if (!m_subject) return;
    const SJobCardState job = m_subject->JobCardState();
    if (!job.isJob || !job.grantsRequirement || !job.hasPlayer) return;
    if (m_subject->ItemID() == -1) {
        qelcore::InitError(L"Some Error occuried some where.");
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
        return;
    }
    const bool current = job.held != 0;
    if (job.experience > 0.0f || current) {
        m_worked = 1;
        // Owned means held now: a job left with its experience kept is available again.
        if (current) m_state = kOwned;
        else if (m_state == kOwned) m_state = kAvailable;
    } else {
        m_worked = 0;
        if (m_state == kOwned) m_state = kAvailable;
    }
}

void CTicket::UpdateJobBar()
{
    if (!m_subject) return;
    if (const SJobCardState job = m_subject->JobCardState(); job.isJob) {
        if (m_bar) m_bar->SetProgress(job.experience);
        return;
    }
    const auto* course = dynamic_cast<const ICourseCard*>(m_subject);
    if (!course) return;
    const int attended = course->Attendance();
    if (attended < 1) {
        m_worked = 0;
        if (m_state == kOwned) m_state = kAvailable;
    } else {
        m_worked = 1;
        m_state = kOwned;
    }
    if (!m_bar) return;
    // A course without lessons shows an empty bar instead of dividing by zero.
    const int lessons = course->LessonCount();
    m_bar->SetProgress(lessons > 0 ? static_cast<float>(attended) / lessons * m_bar->m_maximum : 0.0f);
}

int CTicket::Load(int flags)
{
    if (m_icon) m_icon->Load(flags);
    for (auto& row : m_backgrounds)
        for (auto* b : row)
            if (b) b->Load(flags);
    if (m_subject) m_subject->LoadPreview(flags);
    return 1;
}

int CTicket::UnLoad(int flags)
{
    if (m_icon) m_icon->UnLoad(flags);
    for (auto& row : m_backgrounds)
        for (auto* b : row)
            if (b) b->UnLoad(flags);
    if (m_subject) m_subject->UnLoadPreview(flags);
    return 1;
}
