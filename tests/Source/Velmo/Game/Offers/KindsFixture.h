// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The offers fixture with a card for the offer under test, the extra sounds the
// kinds play, and the keys of the message boxes they open. The character is
// a save the scripted player kept, loaded as the main menu's Play loads it;
// a new day comes by a night slept through as the game runs it.
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ItemsFixture.h"
#include "Article.h"
#include "BankAccount.h"
#include "DayScreens.h"
#include "InstalledFake.h"
#include "KeptSave.h"
#include "ModelRegistry.h"
#include "NightCalculations.h"
#include "Ticket.h"
#include "Vehicle.h"

namespace kinds1_test {

// A city map that is shown, with her home's door where she stands.
class CKindsDayScreens final : public rwtest::TInstalledFake<IDayScreens> {
public:
    int MapScreenState() const override { return CPersonage::kMapVisible; }
    void ShowNews() override {}
    void RenewDailyOffers() override {}
    int FindBuildingById(int) const override { return 0; }
    EEntry EnterPlaceAt(int) override { return kNoEntry; }
    // The record kept as the game's map keeps it.
    void SetPlayerVehicle(int vehicleId, const CColorObj* item) override { CVehicle::MakeCurrent(vehicleId, item); }
    void AnimateMapFigure(float) override {}
};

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
        dayScreens = std::make_unique<CKindsDayScreens>();
        night = std::make_unique<CNightCalculations>(core.get());
        night->Load();
        g_pNightCalculations = night.get();
        ASSERT_NO_FATAL_FAILURE(PlaySave(kKindsSave));
    }
    void TearDown() override {
        g_pNightCalculations = nullptr;
        night.reset();
        dayScreens.reset();
        card.reset();
        ItemsTest::TearDown();
    }
    // The start of level 12: a job, money for many offers, needs away from their ends.
    static constexpr const char* kKindsSave = "playthrough/level12.vlm";
    // A save of tests/data over the character, as the main menu's Play loads it; `saved` holds it as loaded.
    void PlaySave(const char* relative) {
        ASSERT_EQ(rwtest::PlayKeptSave(*personage, relative, 0), 1) << relative;
        saved = Data();
    }
    // The day ends and she sleeps the night through at home: frames of the character and the
    // night screen as the world runs them, until she is up in the new day.
    void Sleep() {
        personage->GoHome();
        ASSERT_EQ(Data().dayState, CPersonage::kDayNight);
        for (int i = 0; i < 2000 && Data().dayState != CPersonage::kDayIdle; ++i) {
            personage->Update(0.05f, nullptr);
            night->Update(0.05f);
        }
        ASSERT_EQ(Data().dayState, CPersonage::kDayIdle) << "she is up";
    }
    // Money lent by the bank: its loan taken through the bank's operation on the test's card.
    void Borrow(int amount) {
        CBankAccount loan;
        loan.m_operation = CBankAccount::kLoan;
        loan.m_amount = amount;
        Attach(loan);
        ASSERT_EQ(loan.Use(), 1);
        ClearReports();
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
    std::unique_ptr<CKindsDayScreens> dayScreens;
    std::unique_ptr<CNightCalculations> night;
    SPersonageData saved{};   // the record as the save was loaded
};

} // namespace kinds1_test
