// SPDX-License-Identifier: GPL-3.0-or-later
// Sport classes: keys, hint and the last class.
#include "SportClass.h"

#include <cmath>
#include <string>

#include "BarRubber.h"
#include "Carousel.h"
#include "ItemHints.h"
#include "MessageBoxQueue.h"
#include "OfferSteps.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "Ticket.h"
#include "ModelRegistry.h"
#include "qelcore/Xml.h"

namespace {
// Item ids for dance and yoga, the course count for AllSportClasses, and the long-day trophy,
// which is given once the day is over 160.
constexpr int kDanceClasses = 2, kYoga = 4;
constexpr int kAllSportCourses = 9;
constexpr int kTrophyLongDay = 16;
constexpr float kLongDay = 160.0f;

// Truncates toward zero: 2.7 gives 2, and -2.7 gives -2.
int Whole(float v) { return static_cast<int>(std::trunc(v)); }
} // namespace

int CSportClass::Load(const TiXmlElement* element, qelgame::CGameCore* core) {
    if (!CUniversityCourse::Load(element, core)) return 0;
    m_addToDayTime = qelxml::AttrFloat(element, L"AddToDayTime", m_addToDayTime);
    return 1;
}

void CSportClass::BuildHint(CItemHints& hints) const {
    hints.Add(m_name, 0, 0, 0, 1, 200.0f);
    hints.Add(m_costText, 1, 0, 0, 0, 200.0f);
    hints.AddValue(static_cast<float>(Whole(m_addToDayTime)), L"t_adddaytimecapacity");
    hints.AddRequirements(m_requirements);
    AddClassesLeft(hints);
}

// Without a day-time bar, the day length is left unchanged.
void CSportClass::LengthenDay() const {
    CBarRubber* bar = g_pPersonage->m_pDayTimeBar;
    if (!bar) return;
    float& dayLength = g_pPersonage->Data().dayLength;
    dayLength += m_addToDayTime;
    // Capped at the bar's maximum. For example, 155 + 10 with a maximum of 200 gives 165, which is
    // over 160, so the trophy is reported.
    if (dayLength > bar->m_maximum) dayLength = bar->m_maximum;
    bar->SetCapacitySmooth(dayLength);
    if (dayLength > kLongDay) ReportTrophy(kTrophyLongDay, 100.0f);
}

void CSportClass::Complete() {
    PlaySound(L"Vm_kursi_end");
    // The requirement flag is written before RefreshCarouselRequirements, so the recheck at the
    // end sees it.
    AddSatisfiedReqFlag(*this);
    LengthenDay();
    ShowMessage(L"YouAreCompleteCourse", 1);
    if (m_itemId == kYoga) g_pPersonage->SetFlagByName(L"SubTaskCompleteYogaCourse");
    if (m_itemId == kDanceClasses) g_pPersonage->SetFlagByName(L"SubTaskCompleteDanceClasses");
    PlaySound(L"Okon_obych");
    g_pPersonage->SetFlagByName(L"SubTaskCompleteAnySportCourse");
    // Counts each completion; the flag is set only when the count reaches exactly 9.
    if (++CPersonageFields(g_pPersonage->Data()).CompletedSportCourses() == kAllSportCourses)
        g_pPersonage->SetFlagByName(L"AllSportClasses");
    // Courses that need this one become available.
    RefreshCarouselRequirements(*this);
    // Feed type 2 at the stadium's place name; the stats value is the whole hours added, and the
    // stats name is left empty.
    PostOfferFeed(*this, 2, m_name, KeyedText(m_core, L"k_places", L"stadion"), {},
                  std::to_wstring(Whole(m_addToDayTime)));
}
