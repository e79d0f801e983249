// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The career letters' index: five branches (movie, business, sport, fashion,
// science) by three career levels; (level, branch) is entry 5 x level + branch.
constexpr int kCareerBranches = 5;
constexpr int kCareerLevels = 3;
constexpr int kCareerLetters = kCareerBranches * kCareerLevels;
constexpr const wchar_t* kCareerBranchNames[kCareerBranches] = {L"movie", L"business", L"sport", L"fashion", L"science"};

// The entry of (level, branch); -1 outside the grid.
constexpr int CareerLetterIndex(int level, int branch) {
    if (level < 0 || level >= kCareerLevels || branch < 0 || branch >= kCareerBranches) return -1;
    return kCareerBranches * level + branch;
}
