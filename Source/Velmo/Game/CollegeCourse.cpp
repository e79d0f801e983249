// College courses: keys, hint, enrolment and classes.
#include "CollegeCourse.h"

#include <cmath>

#include "Bar.h"
#include "ItemHints.h"
#include "MessageBoxQueue.h"
#include "OfferSteps.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "Ticket.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelcore/Xml.h"

namespace {
// A class costs ten hours, ten happiness and ten satiety and tires by ten.
constexpr float kClassHours = -10.0f, kClassHappiness = -10.0f, kClassSatiety = -10.0f, kClassFatigue = 10.0f;

// Truncates toward zero, so the hint shows 2.9 as 2 and -2.9 as -2.
int Whole(float v) { return static_cast<int>(std::trunc(v)); }
} // namespace

int CCollegeCourse::Load(const TiXmlElement* element, qelgame::CGameCore* core) {
    // The article's shared fields must load first; their failure fails the course.
    if (!LoadArticle(element, core)) return 0;
    using namespace qelxml;
    // Each attribute gets its current value as the fallback, so a missing one keeps the member's
    // default of 0.
    m_addIntelligence = AttrFloat(element, L"AddIntelligence", m_addIntelligence);
    m_addPracticality = AttrFloat(element, L"AddPracticality", m_addPracticality);
    m_addCharm = AttrFloat(element, L"AddCharm", m_addCharm);
    m_numOfClasses = AttrInt(element, L"NumOfClasses", m_numOfClasses);
    return 1;
}

// The lines go in this order: name, cost, one line per positive gain (charm, intelligence,
// practicality), then requirements. Gains of zero or below get no line.
void CCollegeCourse::BuildHint(CItemHints& hints) const {
    hints.Add(m_name, 0, 0, 0, 1, 200.0f);
    hints.Add(m_costText, 1, 0, 0, 0, 200.0f);
    const std::pair<float, const wchar_t*> gains[] = {
        {m_addCharm, L"t_charm"}, {m_addIntelligence, L"t_intelligence"}, {m_addPracticality, L"t_practicality"}};
    for (const auto& [gain, key] : gains)
        if (gain > 0.0f)
            hints.Add(KeyedText(m_core, L"k_hint", key) + L" +" + std::to_wstring(Whole(gain)), 1, 1, 0, 1, 200.0f);
    hints.AddRequirements(m_requirements);
    const int attended = CourseAttendance(kCollegeCourses, m_itemId);
    // The classes left are shown only mid-course. Example: 10 classes with 3 attended shows 7.
    // Nothing is shown before the first class or after the last.
    if (attended >= 1 && attended < m_numOfClasses)
        hints.Add(CVelmo::GetText(L"t_tocomplete") + L" " + std::to_wstring(m_numOfClasses - attended), 1, 1, 0, 1,
                  300.0f);
}

// Returns a reference into the character's data, so incrementing it changes the saved count. It
// needs g_pPersonage; Purchase checks this before either path reaches here.
int32_t& CCollegeCourse::Classes() const {
    return CPersonageFields(g_pPersonage->Data()).CourseClasses(ECourseKind::College, m_itemId);
}

void CCollegeCourse::ShowProgress(int classes) const {
    // A zero class count returns early, so there is no division by zero.
    if (!m_ticket || !m_ticket->m_bar || m_numOfClasses <= 0) return;
    // Example: 3 of 10 classes gives 30%.
    m_ticket->m_bar->SetProgressSmooth(static_cast<float>(classes) / m_numOfClasses * 100.0f);
}

int CCollegeCourse::Purchase(float /*hours*/, int /*showDigit*/) {
    if (!m_ticket || !g_pPersonage) return 0;
    if (m_ticket->m_state == kTicketUnqualified) {
        ShowMessage(L"YouAreUnqualified", 1);
        return 0;
    }
    // Any state other than available, including owned, goes to Attend.
    return m_ticket->m_state == kTicketAvailable ? Enrol() : Attend();
}

int CCollegeCourse::Enrol() {
    // The fee is checked before the class is spent, so a player who cannot pay
    // loses nothing.
    if (g_pPersonage->Data().money < m_cost) {
        ShowMessage(L"NotEnoughMoney", 1);
        PlaySound(L"Error_Pokypki");
        return 0;
    }
    // Time and needs are spent before the article purchase takes the fee. A refused SpendTime
    // leaves the money untouched.
    if (!g_pPersonage->SpendTime(kClassHours, kClassHappiness, kClassSatiety, kClassFatigue)) return 0;
    if (!CArticle::Purchase(0.0f, 1)) return 0;
    m_ticket->m_state = kTicketOwned;
    m_ticket->m_worked = 1;
    // Enrolment counts as the first class.
    ShowProgress(++Classes());
    ShowMessage(L"YouEnterNewCourse", 1);
    return 1;
}

int CCollegeCourse::Attend() {
    int32_t& classes = Classes();
    // A finished course refuses further classes, so Complete cannot run twice.
    if (classes >= m_numOfClasses) {
        ShowMessage(L"YouAlreadyCompleteThisCourse", 1);
        return 0;
    }
    if (!g_pPersonage->SpendTime(kClassHours, kClassHappiness, kClassSatiety, kClassFatigue)) return 0;
    ++classes;
    // An expert character finishes the whole course with this one class.
    if (g_pPersonage->Data().expert) classes = m_numOfClasses;
    ShowProgress(classes);
    if (classes == m_numOfClasses) Complete();
    return 1;
}
