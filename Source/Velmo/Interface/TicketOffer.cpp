// SPDX-License-Identifier: GPL-3.0-or-later
// The card against its offer and the player character: requirement, job and
// course checks, gold rows, and the offer's colour preview.
#include <algorithm>
#include <vector>

#include "Article.h"
#include "Bar.h"
#include "Carousel.h"
#include "Job.h"
#include "Personage.h"
#include "Ticket.h"
#include "TicketCourse.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelcore/Log.h"
#include "qelgame/StaticObject3D.h"

int CourseAttendance(ECourseTable table, int itemId)
{
    if (!g_pPersonage || itemId < 0 || itemId >= kCourseCount) return 0;
    const SPersonageData& d = g_pPersonage->Data();
    switch (table) {
    case kCollegeCourses: return d.collegeClasses[itemId];
    case kUniversityCourses: return d.universityClasses[itemId];
    case kSportClasses: return d.sportClasses[itemId];
    }
    return 0;
}

float JobExperience(int itemId)
{
    if (!g_pPersonage || itemId < 0 || itemId >= kJobCount) return 0.0f;
    return g_pPersonage->Data().jobExperience[itemId];
}

int CTicket::IsGoldJob() const
{
    const auto* job = dynamic_cast<const CJob*>(m_item);
    return job && job->m_gold ? 1 : 0;
}

void CTicket::UpdateRequirementState(int silent)
{
    if (!g_pPersonage) return;
    UpdateRequirementState(silent, g_pPersonage->Data().flags);
}

void CTicket::UpdateRequirementState(int silent, std::span<const int32_t> flags)
{
    if (!m_item) return;
    std::vector<int> held;
    for (int32_t id : flags)
        if (id != -1) held.push_back(id);
    if (m_item->m_requirements.size() > held.size()) {
        m_state = kUnqualified;
        return;
    }
    for (const std::wstring& name : m_item->m_requirements) {
        const int id = CVelmo::GetRequirementId(name);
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
        qelcore::ErrorAddFileAndLine(L"TicketOffer.cpp", __LINE__);
        qelcore::AddDebugError();
    }
    // The state stays unqualified until the carousel shows the change.
    m_newlyQualified = 1;
}

void CTicket::UpdateJobState()
{
    const auto* job = dynamic_cast<const CJob*>(m_item);
    if (!job || job->m_satisfiedReq.empty() || !g_pPersonage) return;
    if (job->m_itemId == -1) {
        qelcore::InitError(L"Some Error occuried some where.");
        qelcore::ErrorAddFileAndLine(L"TicketOffer.cpp", __LINE__);
        qelcore::AddDebugError();
        return;
    }
    const bool current = g_pPersonage->Data().currentJob == job->m_itemId;
    if (JobExperience(job->m_itemId) > 0.0f || current) {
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
    if (const auto* job = dynamic_cast<const CJob*>(m_item)) {
        if (m_bar) m_bar->SetProgress(JobExperience(job->m_itemId));
        return;
    }
    const auto* course = dynamic_cast<const ICourseCard*>(m_item);
    if (!course) return;
    const int attended = CourseAttendance(course->CourseTable(), m_item->m_itemId);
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
    if (auto* article = dynamic_cast<CArticle*>(m_item); article && article->m_preview) article->LoadPreview(flags);
    return 1;
}

int CTicket::UnLoad(int flags)
{
    if (m_icon) m_icon->UnLoad(flags);
    for (auto& row : m_backgrounds)
        for (auto* b : row)
            if (b) b->UnLoad(flags);
    if (auto* article = dynamic_cast<CArticle*>(m_item); article && article->m_preview) article->UnLoadPreview(flags);
    return 1;
}
