// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The offers fixture with a card for the offer under test, the extra sounds the
// kinds play, and the keys of the message boxes they open.
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ItemsFixture.h"
#include "Article.h"
#include "Ticket.h"

namespace kinds1_test {

class KindsTest : public items_test::ItemsTest {
protected:
    void SetUp() override {
        ItemsTest::SetUp();
        std::string list = "<Sounds>\n";
        for (const char* name : {"Vm_eat", "Pol_deneg", "Vm_kursi_end", "Okon_obych"})
            list += std::string("<Sound Name=\"") + name + "\" File=\"quiet.wav\" Channel=\"0\" Loop=\"0\"/>\n";
        list += "</Sounds>\n";
        ASSERT_EQ(core->GetSound()->LoadSoundList(Write("kinds.xml", list)), 4);
        card = std::make_unique<CTicket>(core.get(), nullptr);
        Data().money = 1000;
        Data().dayTimeLeft = 40.0f;
        Data().happiness = 50.0f;
        Data().satiety = 50.0f;
        Data().fatigue = 20.0f;
    }
    void TearDown() override {
        card.reset();
        ItemsTest::TearDown();
    }
    // Puts the offer on the test's card.
    void Attach(CArticle& offer, int state = kTicketAvailable) {
        offer.m_core = core.get();
        offer.m_ticket = card.get();
        card->m_subject = &offer;
        card->m_state = state;
    }
    // Keys of the queued message boxes, read back from their texts.
    std::vector<std::wstring> Boxes() const {
        static const wchar_t* const kKeys[] = {
            L"NotEnoughMoney", L"DayTimeIsOver", L"YouAlreadyAcquiredThisItem", L"YouAreUnqualified",
            L"YouJustBuySomething", L"YouAreNotHungry", L"YouJustGotLoan", L"NotEnoughMoneyForDepositOpen",
            L"YouJustOpenDeposit", L"YouJustReplenishAccount", L"YouAreWithdrawalDeposit", L"YouAreRepayLoan",
            L"YouEnterNewCourse", L"YouAlreadyCompleteThisCourse", L"YouAreCompleteCourse", L"YouMustHaveFridge",
            L"NoPlaceAtFridge", L"YouAreNeedBoat", L"YouCanDoThisTommorow"};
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
    // The texts of the queued message boxes.
    std::vector<std::wstring> BoxTexts() const {
        std::vector<std::wstring> texts;
        for (CMessageBox* box : MessageBoxQueue()) texts.push_back(box->m_message ? box->m_message->GetText() : L"");
        return texts;
    }
    bool Has(const wchar_t* flag) const { return personage->HasFlagByName(flag) != 0; }
    void ClearReports() {
        DeleteMessageBoxes();
        trophies.clear();
        feed.clear();
    }

    std::unique_ptr<CTicket> card;
};

} // namespace kinds1_test
