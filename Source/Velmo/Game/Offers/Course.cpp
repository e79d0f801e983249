// SPDX-License-Identifier: GPL-3.0-or-later
// The steps every course takes: entering, classes and the card's progress.
#include "Course.h"

#include <string>

#include "Bar.h"
#include "ItemHints.h"
#include "KeyedTexts.h"
#include "MessageBoxQueue.h"
#include "OfferSteps.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "Ticket.h"
#include "ModelRegistry.h"

namespace {
// A class costs ten hours, ten happiness and ten satiety and tires by ten.
constexpr float kClassHours = -10.0f, kClassHappiness = -10.0f, kClassSatiety = -10.0f, kClassFatigue = 10.0f;
} // namespace

int CourseAttendance(ECourseTable table, int itemId) {
    if (!g_pPersonage || itemId < 0 || itemId >= kCourseCount) return 0;
    const SPersonageData& d = g_pPersonage->Data();
    switch (table) {
    case kCollegeCourses: return d.collegeClasses[itemId];
    case kUniversityCourses: return d.universityClasses[itemId];
    case kSportClasses: return d.sportClasses[itemId];
    }
    return 0;
}

int CCourse::Attendance() const { return CourseAttendance(CourseTable(), m_itemId); }

void CCourse::AddClassesLeft(CItemHints& hints) const {
    if (!g_pPersonage) return;
    const int attended = CourseAttendance(CourseTable(), m_itemId);
    if (attended > 0 && attended < m_numOfClasses)
        hints.Add(CKeyedTexts::GetText(L"t_tocomplete") + L" " + std::to_wstring(m_numOfClasses - attended), 1, 1, 0, 1,
                  300.0f);
}

int32_t& CCourse::Classes() const {
    static constexpr ECourseKind kKinds[] = {ECourseKind::College, ECourseKind::University, ECourseKind::Sport};
    return CPersonageFields(g_pPersonage->Data()).CourseClasses(kKinds[CourseTable()], m_itemId);
}

void CCourse::ShowProgress(int classes) const {
    if (!m_ticket->m_bar || m_numOfClasses <= 0) return;
    m_ticket->m_bar->SetProgressSmooth(static_cast<float>(classes) / m_numOfClasses * 100.0f);
}

int CCourse::Enter() {
    // The first class is spent before the fee: a player who cannot pay has
    // still sat through it.
    if (!g_pPersonage->SpendTime(kClassHours, kClassHappiness, kClassSatiety, kClassFatigue)) return 0;
    if (!CArticle::Purchase(0.0f, 1)) return 0;
    m_ticket->m_state = kTicketOwned;
    m_ticket->m_worked = 1;   // the card shows its bar instead of the price
    // Entering is the first class and never completes the course.
    ShowProgress(++Classes());
    ShowMessage(L"YouEnterNewCourse", 1);
    return 1;
}

int CCourse::Attend() {
    int32_t& classes = Classes();
    if (classes >= m_numOfClasses) {
        ShowMessage(L"YouAlreadyCompleteThisCourse", 1);
        return 0;
    }
    if (!g_pPersonage->SpendTime(kClassHours, kClassHappiness, kClassSatiety, kClassFatigue)) return 0;
    ++classes;
    if (FinishesAtOnce() && g_pPersonage->Data().expert) classes = m_numOfClasses;
    ShowProgress(classes);
    if (classes == m_numOfClasses) Complete();
    return 1;
}
