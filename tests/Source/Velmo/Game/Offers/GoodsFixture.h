// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The offers fixture for the kept goods: a carousel whose cards the goods of
// one group share (for the trade-in), flag counting and the message-box keys.
// She starts from the start of level 3 (a home without goods) with a loan
// taken at the bank for her shopping.
#include <algorithm>
#include <string>
#include <vector>

#include "KindsFixture.h"
#include "Carousel.h"
#include "Velmo.h"

namespace kinds2_test {

class GoodsTest : public kinds1_test::KindsTest {
protected:
    void SetUp() override {
        KindsTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartShopping());
        carousel = std::make_unique<CCarousel>(core.get(), nullptr);
    }
    // Her save, and the bank's loan in her hand.
    void StartShopping() {
        ASSERT_NO_FATAL_FAILURE(PlaySave(kGoodsSave));
        ASSERT_NO_FATAL_FAILURE(Borrow(kLoan));
        purse = Data().money;
        ASSERT_EQ(purse, saved.money + kLoan);
    }
    void TearDown() override {
        carousel.reset();
        KindsTest::TearDown();
    }
    // A card of the shared carousel showing offer (the carousel frees it).
    CTicket* Shelve(CArticle& offer, int state = kTicketAvailable) {
        auto* ticket = new CTicket(core.get(), carousel.get());
        carousel->Tickets().push_back(ticket);
        offer.m_core = core.get();
        offer.m_ticket = ticket;
        ticket->m_subject = &offer;
        ticket->m_state = state;
        return ticket;
    }
    // How many entries of the flag list hold the requirement name.
    int FlagCopies(const wchar_t* name) const {
        const int id = CVelmo::GetRequirementId(name);
        const auto& flags = personage->Data().flags;
        return static_cast<int>(std::count(std::begin(flags), std::end(flags), id));
    }
    // Box keys, including the two refusals the goods add.
    std::vector<std::wstring> Keys() const {
        std::vector<std::wstring> keys = Boxes();
        const auto* texts = core->GetTextManager();
        size_t i = 0;
        for (CMessageBox* box : MessageBoxQueue()) {
            const std::wstring shown = box->m_message ? box->m_message->GetText() : L"";
            for (const wchar_t* k : {L"YouAreNotCompleteAllRequirements", L"YouAlreadyAcquiredThisItem"})
                if (!shown.empty() && texts->GetText(L"k_messbox", std::wstring(L"t_mess_") + k) == shown)
                    keys[i] = k;
            ++i;
        }
        return keys;
    }
    void FillFlags() {
        for (int32_t& f : Data().flags) f = 999999;
    }

    static constexpr const char* kGoodsSave = "playthrough/level03.vlm";
    static constexpr int kLoan = 1000;
    std::unique_ptr<CCarousel> carousel;
    int purse = 0;   // her money once the loan is in her hand
};

} // namespace kinds2_test
