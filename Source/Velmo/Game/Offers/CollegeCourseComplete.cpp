// SPDX-License-Identifier: GPL-3.0-or-later
// The last class of a college course.
#include <cmath>

#include "CollegeCourse.h"
#include "MessageBoxQueue.h"
#include "OfferSteps.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "ModelRegistry.h"

namespace {
constexpr int kTrophyStudent = 17, kTrophyGraduate = 18;
constexpr int kAllCourses = 23;
constexpr int kAnimalTrainerCourse = 5;
} // namespace

// Adds the course's skill gains unclamped, then updates the counters, trophies and skill flags,
// and posts the feed last.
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

    // The counter lives in the character's data, so it keeps counting across courses. The flags
    // match exact counts and are therefore set only once.
    const int completed = ++CPersonageFields(d).CompletedCollegeCourses();
    if (completed == 3) g_pPersonage->SetFlagByName(L"SubTaskComplete3CollegeCourses");
    if (completed == 5) g_pPersonage->SetFlagByName(L"Complete5CollegeCourses");
    // Student progress is completed / 23 × 100: 10 courses report about 43.5. At 23 both trophies
    // report 100, and above 23 nothing more is reported.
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
    // Gains are tried in the order charm, intelligence, practicality. With no positive gain, the
    // feed gets an empty name and value.
    for (const auto& [gain, key] : gains) {
        if (gain <= 0.0f) continue;
        statsName = KeyedText(m_core, L"k_hint", key);
        statsValue = std::to_wstring(static_cast<int>(std::trunc(gain)));
        break;
    }
    PostOfferFeed(*this, 1, m_name, KeyedText(m_core, L"k_places", L"ptu"), statsName, statsValue);
}
