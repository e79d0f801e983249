// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The kinds fixture from the start of level 3 (no classes taken at the
// stadium or the university), with flag copies counted and a new day, slept
// into, for each visit.
#include <string>
#include <vector>

#include "KindsFixture.h"

namespace kinds3_test {

class VisitsTest : public kinds1_test::KindsTest {
protected:
    void SetUp() override {
        KindsTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(PlaySave(kLeisureSave));
    }
    static constexpr const char* kLeisureSave = "playthrough/level03.vlm";
    // How many entries of the flag list hold the flag.
    int Copies(const wchar_t* flag) const {
        const int id = CVelmo::GetRequirementId(flag);
        int n = 0;
        for (int32_t f : personage->Data().flags) n += f == id;
        return n;
    }
    // A night slept through; the card is offered again.
    void Refresh() {
        ASSERT_NO_FATAL_FAILURE(Sleep());
        card->m_state = kTicketAvailable;
    }
};

} // namespace kinds3_test
