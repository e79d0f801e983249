// SPDX-License-Identifier: GPL-3.0-or-later
// College courses: keys, hint, enrolment, classes and the last class.
#include "CollegeCourse.h"

#include <cmath>

#include "ItemHints.h"
#include "MessageBoxQueue.h"
#include "OfferSteps.h"
#include "Personage.h"
#include "Ticket.h"
#include "ModelRegistry.h"
#include "qelcore/Xml.h"
#include "PersonageFields.h"

namespace {
// Truncates toward zero, so 3.6 becomes 3 and -1.5 becomes -1.
int Whole(float v) { return static_cast<int>(std::trunc(v)); }
} // namespace

int CCollegeCourse::Load(const TiXmlElement* element, qelgame::CGameCore* core) {
    // When LoadArticle fails, 0 is returned and none of the course's own attributes are read. An
    // attribute that is absent keeps the field's current value.
    if (!LoadArticle(element, core)) return 0;
    using namespace qelxml;
    m_addIntelligence = AttrFloat(element, L"AddIntelligence", m_addIntelligence);
    m_addPracticality = AttrFloat(element, L"AddPracticality", m_addPracticality);
    m_addCharm = AttrFloat(element, L"AddCharm", m_addCharm);
    m_numOfClasses = AttrInt(element, L"NumOfClasses", m_numOfClasses);
    return 1;
}

void CCollegeCourse::BuildHint(CItemHints& hints) const {
    hints.Add(m_name, 0, 0, 0, 1, 200.0f);
    hints.Add(m_costText, 1, 0, 0, 0, 200.0f);
    const std::pair<float, const wchar_t*> gains[] = {
        {m_addCharm, L"t_charm"}, {m_addIntelligence, L"t_intelligence"}, {m_addPracticality, L"t_practicality"}};
    // Adds one line for each positive gain, in the order charm, intelligence, practicality,
    // showing only the whole part: a gain of 3.6 shows as "+3".
    for (const auto& [gain, key] : gains)
        if (gain > 0.0f)
            hints.Add(KeyedText(m_core, L"k_hint", key) + L" +" + std::to_wstring(Whole(gain)), 1, 1, 0, 1, 200.0f);
    hints.AddRequirements(m_requirements);
    AddClassesLeft(hints);
}

// Without a card or a character the purchase is refused. An unqualified card shows a message, an
// available card enrols (the fee and the first class), and any other state attends the next class.
int CCollegeCourse::Purchase(float /*hours*/, int /*showDigit*/) {
    if (!m_ticket || !g_pPersonage) return 0;
    if (m_ticket->m_state == kTicketUnqualified) {
        ShowMessage(L"YouAreUnqualified", 1);
        return 0;
    }
    return m_ticket->m_state == kTicketAvailable ? Enter() : Attend();
}

// The last class of a college course.
namespace {
constexpr int kTrophyStudent = 17, kTrophyGraduate = 18;
// The number of completions that fills the student trophy.
constexpr int kAllCourses = 23;
constexpr int kAnimalTrainerCourse = 5;
} // namespace

// The skills are added without any clamp. UpdateSkillFlags runs only after all three have been
// raised.
void CCollegeCourse::Complete() {
    SPersonageData& d = g_pPersonage->Data();
    PlaySound(L"Vm_kursi_end");
    d.charm += m_addCharm;
    d.intelligence += m_addIntelligence;
    d.practicality += m_addPracticality;
    AddSatisfiedReqFlag(*this);
    ShowMessage(L"YouAreCompleteCourse", 1);
    if (m_itemId == kAnimalTrainerCourse) g_pPersonage->SetFlagByName(L"SubTaskCompleteAnimalTrainerCourse");
    PlaySound(L"Okon_obych");

    // The flags match exact counts, so each is set only once, as the count passes 3 and 5.
    const int completed = ++CPersonageFields(d).CompletedCollegeCourses();
    if (completed == 3) g_pPersonage->SetFlagByName(L"SubTaskComplete3CollegeCourses");
    if (completed == 5) g_pPersonage->SetFlagByName(L"Complete5CollegeCourses");
    // Progress is completed / 23 × 100: 5 courses report about 21.7. At 23 both trophies report
    // 100, and beyond 23 nothing is reported.
    if (completed == kAllCourses) {
        ReportTrophy(kTrophyStudent, 100.0f);
        ReportTrophy(kTrophyGraduate, 100.0f);
    } else if (completed < kAllCourses) {
        ReportTrophy(kTrophyStudent, static_cast<float>(completed) / kAllCourses * 100.0f);
    }
    UpdateSkillFlags();

    // The feed names the first skill the course raised.
    std::wstring statsName, statsValue;
    const std::pair<float, const wchar_t*> gains[] = {
        {m_addCharm, L"t_charm"}, {m_addIntelligence, L"t_intelligence"}, {m_addPracticality, L"t_practicality"}};
    // When no gain is positive, the name and the value stay empty.
    for (const auto& [gain, key] : gains) {
        if (gain <= 0.0f) continue;
        statsName = KeyedText(m_core, L"k_hint", key);
        statsValue = std::to_wstring(static_cast<int>(std::trunc(gain)));
        break;
    }
    // The place shown in the feed is the text keyed "ptu" in the places section.
    PostOfferFeed(*this, 1, m_name, KeyedText(m_core, L"k_places", L"ptu"), statsName, statsValue);
}
