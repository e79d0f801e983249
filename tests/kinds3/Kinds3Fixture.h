#pragma once
// The kinds fixture with the refusal keys of the visits and courses.
#include <string>
#include <vector>

#include "../kinds1/KindsFixture.h"

namespace kinds3_test {

class VisitsTest : public kinds1_test::KindsTest {
protected:
    // Keys of the queued message boxes, read back from their texts.
    std::vector<std::wstring> Keys() const {
        static const wchar_t* const kKeys[] = {
            L"NotEnoughMoney", L"DayTimeIsOver", L"YouAlreadyAcquiredThisItem", L"YouAreUnqualified",
            L"YouAreNeedBoat", L"YouCanDoThisTommorow", L"YouEnterNewCourse", L"YouAlreadyCompleteThisCourse",
            L"YouAreCompleteCourse"};
        std::vector<std::wstring> keys;
        const auto* texts = core->GetTextManager();
        for (CMessageBox* box : MessageBoxQueue()) {
            const std::wstring shown = box->m_message ? box->m_message->GetText() : L"";
            std::wstring key = L"?";
            for (const wchar_t* k : kKeys)
                if (!shown.empty() && texts->GetText(L"k_messbox", std::wstring(L"t_mess_") + k) == shown) key = k;
            keys.push_back(key);
        }
        return keys;
    }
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
