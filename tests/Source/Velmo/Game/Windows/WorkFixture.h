// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The trophy fixture with the work windows: a place screen stand-in that
// records what the popup and the shift window ask of it, the two windows made
// and loaded as a place screen makes them, a character the scripted player
// kept (level 2) who has just taken a job she never worked at its card, the
// message boxes and the floating digits, and the two sounds of a shift.
#include <string>
#include <vector>

#include "TrophyFixture.h"
#include "Blind.h"
#include "DoYouWantWorkWin.h"
#include "HomeInterface.h"
#include "JobBoard.h"
#include "MessageBoxQueue.h"
#include "PersonageDayCycle.h"
#include "PersonageFields.h"
#include "Place.h"
#include "SilentWav.h"
#include "SoaringDigits.h"
#include "backend/headless/SilentSoundBackend.h"
#include "WorkPlaceOwner.h"
#include "WorkingWin.h"
#include "qelgame/GUIButton.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/TextManager.h"

namespace work_test {

class CountingTarget : public ICurtainTarget {
public:
    int GetCurtainClosed() const override { return 0; }
    void CurtainShow() override {}
    void CurtainHide() override {}
    int CurtainLoad(int) override { return 1; }
    int CurtainUnLoad(int) override { return 1; }
};

class CFakePlaceScreen : public IWorkPlaceOwner {
public:
    int WorkBuildingType() const override { return type; }
    ICurtainTarget* WorkPlaceTarget() override { return &place; }
    ICurtainTarget* CityMapTarget() override { return &map; }
    // As the place screens do it (CClothesStoreInterface::ShowWorkPopup / ShowWorkingWin).
    void ShowWorkPopup() override { calls.push_back("popup"); if (popup) popup->SetVisible(1); }
    void ShowWorkingWin() override { calls.push_back("work"); if (working) working->SetVisible(1); }
    void OpenOffers() override { calls.push_back("offers"); }
    void RenderStatusBars() override { ++barsDrawn; }
    void ShowNextHint(const qelgame::CGUIBaseObject*, const qelgame::CGUIForm&,
                      std::span<const wchar_t* const>) override {
        calls.push_back("hint");
    }
    void FinishHint() override { calls.push_back("finish"); }

    int type = 19;
    CountingTarget place, map;
    CDoYouWantWorkWin* popup = nullptr;
    CWorkingWin* working = nullptr;
    std::vector<std::string> calls;
    int barsDrawn = 0;
};

// A screen derived from the place screen (the furniture store's, for one).
class CDerivedPlaceScreen : public CFakePlaceScreen {};

class WorkTest : public trophy_test::TrophyTest {
protected:
    void SetUp() override {
        TrophyTest::SetUp();
        CVelmo::InitRequirementNames();
        CMessageBox::SetCore(core.get());
        g_soaringDigits.SetCore(core.get());
        InstallSounds();
        working = std::make_unique<CWorkingWin>(core.get(), &owner);
        working->LoadForm();
        popup = std::make_unique<CDoYouWantWorkWin>(core.get(), &owner);
        popup->LoadForm();
        owner.popup = popup.get();
        owner.working = working.get();
        StartFrom(kKeptSave);
        TakeJob(kNewJob);
    }
    void TearDown() override {
        homeScreen.reset();
        home.reset();
        working.reset();
        popup.reset();
        DeleteMessageBoxes();
        g_soaringDigits.Clear();
        g_soaringDigits.SetCore(nullptr);   // the core dies with the test
        CMessageBox::ClearCore();
        delete g_blind;
        g_blind = nullptr;
        delete g_pOverlayBlind;
        g_pOverlayBlind = nullptr;
        TrophyTest::TearDown();
    }
    // The job's card at the employment centre taken as its action takes it, and its news box closed.
    void TakeJob(int itemId) {
        {
            const rwtest::CJobBoard jobs(core.get());
            ASSERT_EQ(jobs.Take(itemId), 1) << "job " << itemId;
        }
        ASSERT_EQ(Data().currentJob, itemId);
        ASSERT_TRUE(MessageQueued(L"YouGotNewJob"));
        DeleteMessageBoxes();
    }
    // SLEEP pressed on her home's screen, then the night as the day cycle runs it while the map
    // shows, to the next morning; the curtain that took her to the map has run.
    void SleepTheNight() {
        if (!g_blind) g_blind = CreateBlind(core.get());
        ASSERT_NE(g_blind, nullptr);
        if (!homeScreen) {
            home = std::make_unique<CPlace>(core.get(), nullptr);
            home->m_buildingType = Data().homeType;
            homeScreen = std::make_unique<CHomeInterface>(core.get(), home.get());
            homeScreen->LoadForm();
        }
        RunCurtainOut();
        homeScreen->Open();
        for (int i = 0; i < 60; ++i) homeScreen->Update(0.05f, cursor.get());   // the buttons come in
        const qelgame::CGUIBaseObject* sleep = homeScreen->Button(CHomeInterface::kSleep);
        ASSERT_NE(sleep, nullptr);
        float l = 0, b = 0, r = 0, t = 0;
        ASSERT_TRUE(sleep->GetRect(l, b, r, t));
        const int day = Data().livedDays;
        Click(*homeScreen, (l + r) / 2, (b + t) / 2);
        ASSERT_NE(Data().dayState, CPersonage::kDayIdle) << "she went to bed";
        CPersonageDayCycle cycle(*personage);
        for (int i = 0; i < 10000 && Data().dayState != CPersonage::kDayIdle; ++i)
            cycle.Step(0.05f, CPersonage::kMapVisible);
        ASSERT_EQ(Data().dayState, CPersonage::kDayIdle);
        ASSERT_EQ(Data().livedDays, day + 1);
        RunCurtainOut();
    }
    void RunCurtainOut() {
        for (int i = 0; i < 400 && (g_blind->m_active || g_blind->m_alpha != 0.0f); ++i) g_blind->Update(0.05f);
        ASSERT_EQ(g_blind->m_alpha, 0.0f);
    }
    // A night first when the day has no room left for a shift of her job.
    void MakeTimeForAShift() {
        if (Data().dayTimeLeft <= Data().jobLossOfTime) SleepTheNight();
    }
    // One press of the work button with the day's room for it; the last shift's sounds have ended.
    void Shift() {
        MakeTimeForAShift();
        StopSounds();
        working->WorkShift();
    }
    int Experts() const {
        int n = 0;
        for (float e : personage->Data().jobExperience) n += e >= CWorkingWin::kExpert ? 1 : 0;
        return n;
    }
    void InstallSounds() {
        rwtest::WriteSilentWav(dir / "quiet.wav");
        std::string list = "<Sounds>\n";
        for (const char* name : {"Vm_Salyut", "Pol_deneg", "DayTimeIsOver"})
            list += std::string("<Sound Name=\"") + name + "\" File=\"quiet.wav\" Channel=\"0\" Loop=\"0\"/>\n";
        Write("sounds.xml", list + "</Sounds>\n");
        auto* silent = dynamic_cast<qelgame::CSilentSoundBackend*>(core->GetSound()->GetBackend());
        ASSERT_NE(silent, nullptr);
        silent->UseManualClock();
        ASSERT_EQ(core->GetSound()->Init(0), 0);
        ASSERT_EQ(core->GetSound()->LoadSoundList(Path("sounds.xml")), 3);
    }
    bool Playing(const wchar_t* sound) const { return core->GetSound()->IsPlaying(sound); }
    void StopSounds() { core->GetSound()->StopAll(); }
    bool MessageQueued(const std::wstring& key) const {
        const std::wstring text = core->GetTextManager()->GetText(L"k_messbox", L"t_mess_" + key);
        for (CMessageBox* box : MessageBoxQueue())
            if (box->m_message && box->m_message->GetText() == text) return true;
        return false;
    }
    float Experience() { return Data().jobExperience[Data().currentJob]; }
    // Frames of a window until its slide stands still (in or out), at most 2 s.
    template <class W> void Settle(W& window) {
        for (int i = 0; i < 100; ++i) {
            window.Update(0.02f, cursor.get());
            const int state = window.Slide().GetState();
            if (state == CManipulator::kAtEnd || (state == CManipulator::kIdle && i > 0)) break;
        }
    }
    // Opened as the place screen opens them (its ShowWorkingWin / ShowWorkPopup, which the stand-in
    // keeps to what the place screens do); the stand-in's note of that call is not the window's.
    void OpenWorkingWin() {
        const size_t noted = owner.calls.size();
        owner.ShowWorkingWin();
        owner.calls.resize(noted);
        Settle(*working);
    }
    void OpenPopup() {
        const size_t noted = owner.calls.size();
        owner.ShowWorkPopup();
        owner.calls.resize(noted);
        Settle(*popup);
    }

    // Level 2's start: a street artist (an expert) at level 2 with 13 places open, the tutorial done.
    static constexpr const char* kKeptSave = "playthrough/level02.vlm";
    // The college's security guard: no requirement, the college open, never worked; 13 a shift.
    static constexpr int kNewJob = 8;
    static constexpr const wchar_t* kNewJobTitle = L"ExpertSecurityCollege";

    CFakePlaceScreen owner;
    std::unique_ptr<CWorkingWin> working;
    std::unique_ptr<CDoYouWantWorkWin> popup;
    std::unique_ptr<CPlace> home;
    std::unique_ptr<CHomeInterface> homeScreen;
};

} // namespace work_test
