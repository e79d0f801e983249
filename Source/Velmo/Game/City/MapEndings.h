// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The city map's ways to the end screens through the curtain: the end of the
// game once its word is set, and a career's final screen once all three of its
// expert jobs are reached (once per career, one a frame).
#include <array>
#include <string>
#include <vector>

#include "PersonageFields.h"

class ICurtainTarget;

struct SCareerBranch {
    ECareer career;
    std::array<std::wstring, 3> expertJobs;   // the titles that, held together, end the career
};

class CMapEndings {
public:
    // The map the curtain closes when an end screen opens.
    explicit CMapEndings(ICurtainTarget& map) : m_map(map) {}

    void UpdateGameOver();
    void UpdateCareers();
    // Puts the map and the end screen of the slot (and career, or -1) into the curtain and starts it;
    // false when the game has no such screen or the curtain is busy.
    bool Open(int slot, int career);
    // The careers in the order they are tested.
    static const std::vector<SCareerBranch>& Branches();

private:
    ICurtainTarget& m_map;
};
