// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The kinds fixture with flag copies counted and a fresh day for each visit.
#include <string>
#include <vector>

#include "KindsFixture.h"

namespace kinds3_test {

class VisitsTest : public kinds1_test::KindsTest {
protected:
    // How many entries of the flag list hold the flag.
    int Copies(const wchar_t* flag) const {
        const int id = CVelmo::GetRequirementId(flag);
        int n = 0;
        for (int32_t f : personage->Data().flags) n += f == id;
        return n;
    }
    void Refresh() {
        Data().dayTimeLeft = 60.0f;
        Data().happiness = Data().satiety = 80.0f;
        Data().fatigue = 0.0f;
        card->m_state = kTicketAvailable;
    }
};

} // namespace kinds3_test
