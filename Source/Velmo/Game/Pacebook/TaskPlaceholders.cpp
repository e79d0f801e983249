// SPDX-License-Identifier: GPL-3.0-or-later
#include "TaskPlaceholders.h"

#include <algorithm>

#include "PersonageData.h"
#include "Velmo.h"

namespace {
constexpr int kJobsToMaster = 20;
constexpr float kMastered = 100.0f;
} // namespace

// Null data counts no mastered jobs and gives 20.
int JobsStillToMaster(const SPersonageData* data) {
    int mastered = 0;
    if (data)
        for (float experience : data->jobExperience)
            if (experience >= kMastered) ++mastered;
    return std::max(0, kJobsToMaster - mastered);
}

// The find checks skip the number conversion when a placeholder is absent. NumJobs is filled even
// without data, as 20.
void FillTaskPlaceholders(std::wstring& text, const SPersonageData* data) {
    if (text.find(L"NumJobs") != std::wstring::npos)
        CVelmo::ReplaceFirst(text, L"NumJobs", std::to_wstring(JobsStillToMaster(data)));
    if (data && text.find(L"AmountMoneySpentToFood") != std::wstring::npos)
        CVelmo::ReplaceFirst(text, L"AmountMoneySpentToFood",
                             std::to_wstring(static_cast<int>(data->moneySpentOnFood)));
}
