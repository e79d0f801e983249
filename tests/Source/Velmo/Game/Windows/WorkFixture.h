// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The trophy fixture with the work windows: a place screen stand-in that
// records what the popup and the shift window ask of it, the two windows made
// and loaded as a place screen makes them, a character holding a job, the
// message boxes and the floating digits, and the two sounds of a shift.
#include <string>
#include <vector>

#include "TrophyFixture.h"
#include "Blind.h"
#include "DoYouWantWorkWin.h"
#include "MessageBoxQueue.h"
#include "PersonageFields.h"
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
        TakeJob(0, 55);
        CPersonageFields(Data()).OpenAllGates();
        Data().dayTimeLeft = 1000.0f;
        Data().happiness = 100.0f;
    }
    void TearDown() override {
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
    void TakeJob(int job, int wage) {
        Data().currentJob = job;
        Data().jobWage = wage;
        Data().jobLossOfTime = 1.0f;
        Data().jobHappiness = 3.0f;
        Data().jobRequirement = CVelmo::GetRequirementId(L"ExpertJanitorShowroom");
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
    void OpenWorkingWin() {
        working->SetVisible(1);
        Settle(*working);
    }
    void OpenPopup() {
        popup->SetVisible(1);
        Settle(*popup);
    }

    CFakePlaceScreen owner;
    std::unique_ptr<CWorkingWin> working;
    std::unique_ptr<CDoYouWantWorkWin> popup;
};

} // namespace work_test
