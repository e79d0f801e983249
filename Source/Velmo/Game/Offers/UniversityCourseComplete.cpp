// SPDX-License-Identifier: GPL-3.0-or-later
// The last class of a university course.
#include "MessageBoxQueue.h"
#include "OfferSteps.h"
#include "Personage.h"
#include "UniversityCourse.h"
#include "ModelRegistry.h"

namespace {
constexpr int kArtDegree = 1, kDoctoralThesis = 4, kPhdThesis = 5, kSportDegree = 6;
} // namespace

// Runs the same steps in the same order as the course's other completion body. Every course sets
// SubTaskCompleteUniversityCourse, but only ids 1, 4 and 6 set a task flag. Id 5 sets none and
// posts feed type 22.
void CUniversityCourse::Complete() {
    PlaySound(L"Vm_kursi_end");
    AddSatisfiedReqFlag(*this);
    ShowMessage(L"YouAreCompleteCourse", 1);
    if (m_itemId == kArtDegree) g_pPersonage->SetFlagByName(L"SubTaskGetArtDegree");
    if (m_itemId == kDoctoralThesis) g_pPersonage->SetFlagByName(L"SubTaskGetDoctoralThesis");
    if (m_itemId == kSportDegree) g_pPersonage->SetFlagByName(L"SubTaskGetSportDegree");
    PlaySound(L"Okon_obych");
    g_pPersonage->SetFlagByName(L"SubTaskCompleteUniversityCourse");
    const int type = m_itemId == kDoctoralThesis ? 21 : m_itemId == kPhdThesis ? 22 : 3;
    PostOfferFeed(*this, type, m_name, {});
}
