// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two numbers a task text may ask for: "NumJobs", the jobs still to
// master out of twenty, and "AmountMoneySpentToFood". Each placeholder is
// filled once, at its first place.
#include <string>

struct SPersonageData;

// max(0, 20 - jobs whose experience reached 100); 20 without a record.
int JobsStillToMaster(const SPersonageData* data);
// Fills both placeholders from the player character's record (the food one
// only with a record).
void FillTaskPlaceholders(std::wstring& text, const SPersonageData* data);
