// University courses (and the steps the sport classes share): keys, hint,
// entering and classes.
#include "UniversityCourse.h"

#include "Bar.h"
#include "ItemHints.h"
#include "MessageBoxQueue.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "Ticket.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelcore/Xml.h"

namespace {
// A class costs ten hours, ten happiness and ten satiety and tires by ten.
constexpr float kClassHours = -10.0f, kClassHappiness = -10.0f, kClassSatiety = -10.0f, kClassFatigue = 10.0f;
} // namespace

int CUniversityCourse::Load(const TiXmlElement* element, qelgame::CGameCore* core) {
    if (!LoadArticle(element, core)) return 0;
    using namespace qelxml;
    m_numOfClasses = AttrInt(element, L"NumOfClasses", m_numOfClasses);
    // The type is matched letter for letter; anything else grants no bonus.
    if (!HasAttr(element, L"CompletionBonusType") || !HasAttr(element, L"CompletionBonusVal")) return 1;
    const std::wstring type = AttrText(element, L"CompletionBonusType");
    const float value = AttrFloat(element, L"CompletionBonusVal", 0.0f);
    if (type == L"Intelligence") m_bonusIntelligence = value;
    else if (type == L"Practicality") m_bonusPracticality = value;
    else if (type == L"Charm") m_bonusCharm = value;
    return 1;
}

void CUniversityCourse::BuildHint(CItemHints& hints) const {
    hints.Add(m_name, 0, 0, 0, 1, 200.0f);
    hints.Add(m_costText, 1, 0, 0, 0, 200.0f);
    hints.AddRequirements(m_requirements);
    AddClassesLeft(hints);
}

void CUniversityCourse::AddClassesLeft(CItemHints& hints) const {
    if (!g_pPersonage) return;
    const int attended = CourseAttendance(CourseTable(), m_itemId);
    if (attended > 0 && attended < m_numOfClasses)
        hints.Add(CVelmo::GetText(L"t_tocomplete") + L" " + std::to_wstring(m_numOfClasses - attended), 1, 1, 0, 1,
                  300.0f);
}

ECourseKind CUniversityCourse::Table() const { return ECourseKind::University; }

int32_t& CUniversityCourse::Classes() const {
    return CPersonageFields(g_pPersonage->Data()).CourseClasses(Table(), m_itemId);
}

void CUniversityCourse::ShowProgress(int classes) const {
    if (!m_ticket->m_bar || m_numOfClasses <= 0) return;
    m_ticket->m_bar->SetProgressSmooth(static_cast<float>(classes) / m_numOfClasses * 100.0f);
}

int CUniversityCourse::Purchase(float /*hours*/, int /*showDigit*/) {
    if (!m_ticket || !g_pPersonage) return 0;
    switch (m_ticket->m_state) {
    case kTicketAvailable: return Enter();
    case kTicketOwned: return Attend();
    case kTicketUnqualified: ShowMessage(L"YouAreUnqualified", 1); return 0;
    default: return 0;
    }
}

int CUniversityCourse::Enter() {
    // The fee is checked before the class is spent, so a player who cannot pay
    // loses nothing.
    if (g_pPersonage->Data().money < m_cost) {
        ShowMessage(L"NotEnoughMoney", 1);
        PlaySound(L"Error_Pokypki");
        return 0;
    }
    if (!g_pPersonage->SpendTime(kClassHours, kClassHappiness, kClassSatiety, kClassFatigue)) return 0;
    if (!CArticle::Purchase(0.0f, 1)) return 0;
    m_ticket->m_state = kTicketOwned;
    m_ticket->m_worked = 1;   // the card shows its bar instead of the price
    // Entering is the first class and never completes the course.
    ShowProgress(++Classes());
    ShowMessage(L"YouEnterNewCourse", 1);
    return 1;
}

int CUniversityCourse::Attend() {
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
