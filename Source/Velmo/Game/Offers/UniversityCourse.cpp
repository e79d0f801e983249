// SPDX-License-Identifier: GPL-3.0-or-later
// University courses (and the sport classes): keys, hint, the card states and the
// last class.
#include "UniversityCourse.h"

#include "ItemHints.h"
#include "MessageBoxQueue.h"
#include "Personage.h"
#include "Ticket.h"
#include "ModelRegistry.h"
#include "qelcore/Xml.h"
#include "OfferSteps.h"

// Reads the common article keys first and returns 0 when they fail. NumOfClasses keeps its current
// value when the attribute is absent. A bonus is stored only when both bonus attributes are
// present, and then at most one of the three bonus fields is set.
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

// Chooses the step from the card state: an available card enters the course, an owned card attends
// a class, and an unqualified card shows a message and returns 0. Without a ticket or a personage
// it returns 0 and shows nothing.
int CUniversityCourse::Purchase(float /*hours*/, int /*showDigit*/) {
    if (!m_ticket || !g_pPersonage) return 0;
    switch (m_ticket->m_state) {
    case kTicketAvailable: return Enter();
    case kTicketOwned: return Attend();
    case kTicketUnqualified: ShowMessage(L"YouAreUnqualified", 1); return 0;
    default: return 0;
    }
}

// The last class of a university course.
namespace {
constexpr int kArtDegree = 1, kDoctoralThesis = 4, kPhdThesis = 5, kSportDegree = 6;
} // namespace

// Runs in this order: end sound, satisfied requirement flag, message, task flags for ids 1, 4 and
// 6, second sound, the general completion flag, then the feed post. Id 5 sets no task flag of its
// own.
void CUniversityCourse::Complete() {
    PlaySound(L"Vm_kursi_end");
    AddSatisfiedReqFlag(*this);
    ShowMessage(L"YouAreCompleteCourse", 1);
    if (m_itemId == kArtDegree) g_pPersonage->SetFlagByName(L"SubTaskGetArtDegree");
    if (m_itemId == kDoctoralThesis) g_pPersonage->SetFlagByName(L"SubTaskGetDoctoralThesis");
    if (m_itemId == kSportDegree) g_pPersonage->SetFlagByName(L"SubTaskGetSportDegree");
    PlaySound(L"Okon_obych");
    g_pPersonage->SetFlagByName(L"SubTaskCompleteUniversityCourse");
    // Picks the feed type from the item id. For example, id 4 gives 21, id 5 gives 22, and every
    // other id, including 1 and 6, gives 3.
    const int type = m_itemId == kDoctoralThesis ? 21 : m_itemId == kPhdThesis ? 22 : 3;
    PostOfferFeed(*this, type, m_name, {});
}
