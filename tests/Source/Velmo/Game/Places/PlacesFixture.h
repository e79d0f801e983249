// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A headless core in the source tree with the game's texts, message boxes, the
// two curtains, the place screens' hint panel, a silent sound list with one
// file per sound name (so plays can be counted by name) and the player character
// of a late save the scripted player kept (every place open, the tutorial done,
// thousands in the purse, most of a day left). Places are made by type and
// entered through the curtain's place slot; frames run the real world update.
#include "LogCount.h"
#include "SilentWav.h"
#include "FakeOfferReports.h"
#include "KeptSave.h"
#include "SoundCalls.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ToolkitFixture.h"
#include "HintMenu.h"
#include "HintMenuSlot.h"
#include "JobBoard.h"
#include "TutorialHints.h"
#include "TutorialPlay.h"
#include "qelgame/GUIMessageBox.h"
#include "Blind.h"
#include "BuyAppartmentWin.h"
#include "Carousel.h"
#include "Item.h"
#include "MessageBox.h"
#include "MessageBoxQueue.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "Place.h"
#include "PlaceInterface.h"
#include "PlaceTutorial.h"
#include "SoaringDigits.h"
#include "UniHint.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "backend/headless/SilentSoundBackend.h"
#include "qelcore/RenderSetingsManager.h"
#include "qelgame/GUILabel.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/TextManager.h"

namespace places_test {

class PlaceTest : public tktest::ToolkitTest {
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        g_pGameCore = core.get();
        ASSERT_GT(core->GetTextManager()->Load(L"DataLoc/Texts/Texts.xml"), 0);
        ASSERT_GT(core->GetRender()->GetRenderSetingsManager()->LoadSetingsFromXml(L"Data\\Settings\\BaseSetings.xml", 1),
                  0);
        CVelmo::InitTextSections();
        CVelmo::InitRequirementNames();
        CMessageBox::SetCore(core.get());
        g_soaringDigits.SetCore(core.get());
        InstallSounds();
        personage = std::make_unique<CPersonage>(nullptr, nullptr);
        g_pPersonage = personage.get();
        ASSERT_EQ(rwtest::PlayKeptSave(*personage, kRichSave, 0), 1);
        g_pPlaceUniHint = new CUniHint(core.get());
        g_pPlaceUniHint->Load();
        g_pUniHint = new CUniHint(core.get());
        g_pUniHint->Load();
        g_blind = new CBlind(core.get());
        g_pOverlayBlind = new CBlind(core.get());
        logStart = qelcore::GetLogEntries().size();
    }
    void TearDown() override
    {
        g_Places.clear();
        places.clear();
        g_pSubCarousel = nullptr;
        CPlaceInterface::s_cityMapTarget = nullptr;
        g_placeTutorial = {};
        DeleteMessageBoxes();
        g_soaringDigits.Clear();
        g_soaringDigits.SetCore(nullptr);
        delete g_blind;
        g_blind = nullptr;
        delete g_pOverlayBlind;
        g_pOverlayBlind = nullptr;
        delete g_pUniHint;
        g_pUniHint = nullptr;
        delete g_pPlaceUniHint;
        g_pPlaceUniHint = nullptr;
        g_pPersonage = nullptr;
        personage.reset();
        g_pPlaceGameCore = nullptr;   // a place screen keeps the core it was made with; this one goes
        CMessageBox::ClearCore();
        g_pGameCore = nullptr;
        ToolkitTest::TearDown();
    }

    // Past the last level but one, before a shift: over twenty thousand, over forty of sixty
    // day units left.
    static constexpr const char* kRichSave = "playthrough/career-sport.vlm";

    SPersonageData& Data() { return personage->Data(); }
    // Her character as another kept save left it, loaded as Play loads it.
    void PlaySave(const char* relative)
    {
        g_pPersonage = nullptr;
        personage = std::make_unique<CPersonage>(nullptr, nullptr);
        g_pPersonage = personage.get();
        ASSERT_EQ(rwtest::PlayKeptSave(*personage, relative, 0), 1);
    }
    // She spends all but that much, as an offer's price is paid out of her purse.
    void SpendAllBut(int32_t left)
    {
        ASSERT_GE(Data().money, left);
        ASSERT_TRUE(personage->Wallet().Pay(Data().money - left).Done());
    }
    // A new player at the tutorial's end: nothing owned, no requirement met, no place visited but
    // those the tutorial sends her to. Each hint is shown as the game shows it and closed with its
    // OK; the last is closed with its box ticked, which ends the tutorial and opens every gate. From a
    // new character she takes the employment centre's first card at the job step, as its hint asks,
    // and stands in her first day's 25 hours; from the scripted player's first-day save
    // (kAfterFirstNight) the job is hers and the night behind her. Her purse is then paid up to a
    // thousand as a shift's wage is paid, her day and needs moved as an offer moves them; before any
    // place is made.
    void StartAsNewPlayer(const char* firstDaySave = nullptr)
    {
        constexpr int kJobStep = 11, kJanitor = 0;
        constexpr int kLastHint = CTutorialHints::kHintCount - 1;
        ASSERT_EQ(g_pHintMenu, nullptr);
        if (firstDaySave) ASSERT_NO_FATAL_FAILURE(PlaySave(firstDaySave));
        else NewCharacter();
        {
            rwtest::CTutorialPlay tutorial(core.get());
            const auto frame = [this] { Frame(); };
            const auto click = [this](const qelgame::CGUIBaseObject& ok) { Click(&ok); };
            if (Data().tutorialStep < kJobStep) {
                ASSERT_NO_FATAL_FAILURE(tutorial.PlayTo(kJobStep, frame, click));
                const rwtest::CJobBoard jobs(core.get());
                ASSERT_EQ(jobs.Take(kJanitor), 1);
                DeleteMessageBoxes();
            }
            ASSERT_NO_FATAL_FAILURE(tutorial.PlayTo(kLastHint - 1, frame, click));
            g_TutorialHints.ShowNextHint(0.0f, 0.0f, 0.0f, 1, 1, 4);
            ASSERT_EQ(Data().tutorialStep, kLastHint);
            Frames(30);
            qelgame::CGUIMessageBox* box = tutorial.Menu()->GetMessageBox();
            Click(box->GetChild(L"Check"));
            ASSERT_EQ(box->GetCheck(), 1);
            Click(box->GetChild(L"BOk"));
            for (int i = 0; i < 100 && !tutorial.Menu()->GetQueue().empty(); ++i) Frame();
            ASSERT_FALSE(g_TutorialHints.IsBusy());
        }
        ASSERT_EQ(Data().tutorialStep, kTutorialDone);
        HaveExactly(1000);
        PassDayTimeTo(std::min(40.0f, Data().dayTimeLeft));
        personage->ChangeNeeds(0.0f, 50.0f - Data().happiness, 50.0f - Data().satiety, 20.0f - Data().fatigue);
    }
    // Her first day's last hints still to come, the first night behind her, the first job taken:
    // for a subject that needs more than a first day's hours.
    static constexpr const char* kAfterFirstNight = "playthrough/tutorial16.vlm";
    static constexpr int kTutorialDone = 20;
    // That much more in her purse, paid in as a shift's wage is.
    void Earn(int32_t amount) { personage->Wallet().Earn(amount); }
    // Exactly that sum in her purse: the rest paid out, or the lack earned.
    void HaveExactly(int32_t sum)
    {
        if (Data().money > sum) SpendAllBut(sum);
        else Earn(sum - Data().money);
    }
    // The day's hours go down to that many, as an offer's hours are taken.
    void PassDayTimeTo(float left)
    {
        ASSERT_LE(left, Data().dayTimeLeft);
        personage->ChangeNeeds(left - Data().dayTimeLeft, 0.0f, 0.0f, 0.0f);
    }
    CPersonageFields Fields() { return CPersonageFields(personage->Data()); }
    // A new player's character in place of the fixture's, as the game makes one: the tutorial not
    // begun, its gates shut.
    void NewCharacter()
    {
        g_pPersonage = nullptr;
        personage = std::make_unique<CPersonage>(nullptr, nullptr);
        g_pPersonage = personage.get();
    }

    // A place of a type, in g_Places; its screen is made when it is entered.
    CPlace* MakePlace(int type)
    {
        auto place = std::make_unique<CPlace>(core.get(), nullptr);
        place->m_buildingType = type;
        place->m_typeKey = GetBuildingTypeKey(type);
        places.push_back(std::move(place));
        g_Places.push_back(places.back().get());
        return places.back().get();
    }

    // One frame of the game: input, cursor and the world update.
    void Frame(float dt = 0.02f)
    {
        NextFrame(dt);
        CVelmo::Update(dt, cursor.get());
    }
    void Frames(int n, float dt = 0.02f)
    {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
    // In at its door (the curtain's place slot), then until the panels have come in.
    CPlaceInterface* Enter(CPlace* place)
    {
        EXPECT_TRUE(place->EnterAtTheDoor());
        for (int i = 0; i < 200 && (place->m_closed || g_blind->m_alpha != 0.0f); ++i) Frame();
        Frames(60);
        return place->m_pPlaceInterface;
    }
    // Moves the mouse over the middle of a control.
    void PointAt(const qelgame::CGUIBaseObject* control)
    {
        ASSERT_NE(control, nullptr);
        float l = 0, b = 0, r = 0, t = 0;
        ASSERT_TRUE(control->GetRect(l, b, r, t));
        core->GetInput()->OnMouseMove(static_cast<int>((l + r) / 2 + 512), static_cast<int>(384 - (b + t) / 2));
    }
    // Presses and releases the left button over the middle of a control.
    void Click(const qelgame::CGUIBaseObject* control)
    {
        PointAt(control);
        if (::testing::Test::HasFatalFailure()) return;
        Frame();
        core->GetInput()->OnMouseButton(0, true);
        Frame();
        core->GetInput()->OnMouseButton(0, false);
        Frame();
        core->GetInput()->OnMouseMove(512, 10);
    }

    // How many times a sound of that name was started since the last ClearSounds.
    size_t Played(const std::string& name) const
    {
        return rwtest::SamplesPlayed(*core, name);
    }
    void ClearSounds() { static_cast<qelgame::CSilentSoundBackend*>(core->GetSound()->GetBackend())->ClearCalls(); }

    // Stands in the dialog of a home that is not the character's, and confirms its purchase.
    void Buy(int type)
    {
        CPlace* place = MakePlace(type);
        Enter(place);
        ASSERT_NE(place->m_pBuyAppartmentWin, nullptr);
        ASSERT_TRUE(place->m_pBuyAppartmentWin->GetVisible());
        Click(place->m_pBuyAppartmentWin->GetChild(L"BBuyAppartment"));
        ASSERT_EQ(CBuyAppartmentWin::ChosenHome(), type);
        CBuyAppartmentWin::OnBuyConfirmed();
        DeleteMessageBoxes();
    }
    // Buys that home and lives in it: the curtain has brought it back, the places are gone.
    void MoveInto(int type)
    {
        ASSERT_NO_FATAL_FAILURE(Buy(type));
        ASSERT_EQ(Data().homeType, type);
        Frames(100);
        g_Places.clear();
        places.clear();
    }

    // The message keys of the queued boxes, read back from their texts.
    std::vector<std::wstring> Boxes() const
    {
        static const wchar_t* const kKeys[] = {L"NotEnoughMoney", L"DayTimeIsOver", L"YouAreWithdrawalDeposit",
                                               L"YouAlreadyAcquiredThisItem", L"YouAreNotHungry", L"NoFridge",
                                               L"YouMustHaveFridge", L"YouJustBuySomething", L"ExitAfterTip",
                                               L"YouAreNotCompleteAllRequirements"};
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
    size_t LogCount(const std::wstring& part) const { return rwtest::CountLogSince(logStart, std::nullopt, part); }
    std::vector<std::wstring> Errors() const
    {
        std::vector<std::wstring> out;
        const auto& all = qelcore::GetLogEntries();
        for (size_t i = logStart; i < all.size(); ++i)
            if (all[i].level == qelcore::LogLevel::Error) out.push_back(all[i].text);
        return out;
    }

    std::unique_ptr<CPersonage> personage;
    std::vector<std::unique_ptr<CPlace>> places;
    rwtest::CFakeOfferReports reports;
    std::vector<std::pair<int, float>>& trophies = reports.trophies;
    size_t logStart = 0;

private:
    void InstallSounds()
    {
        std::string list = "<Sounds>\n";
        int count = 0;
        for (const char* name :
             {"Panel_open", "Panel_close", "S_predmet", "Error_Pokypki", "Konec_dnya", "Pol_deneg", "Vm_Salyut",
              "Sovershenie_pokypki", "Kartochka", "Prok_Kartochki", "Vm_eat", "Okon_obych", "Delfin", "Office",
              "Yaht_Clube", "avtosalon", "Port", "Aero_clube", "CirkLoc", "Kloyn", "Boing747", "Boing747_2",
              "Byksir", "Byksir2", "Avto_proezd", "Samalet", "Samalet2", "Obraz", "Feierverk"}) {
            rwtest::WriteSilentWav(dir / (std::string(name) + ".wav"));
            list += std::string("<Sound Name=\"") + name + "\" File=\"" + name + ".wav\" Channel=\"0\" Loop=\"0\"/>\n";
            ++count;
        }
        list += "</Sounds>\n";
        ASSERT_EQ(core->GetSound()->Init(0), 0);
        ASSERT_EQ(core->GetSound()->LoadSoundList(Write("sounds.xml", list)), count);
    }
};

} // namespace places_test
