// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shipped data over a headless core, a player character, the level tasks
// of Tasks.xml, the screen curtain and the social network made and loaded as
// the game's start makes them. The level-won and level-lost screens are small
// stand-ins the curtain opens and closes (the map hands them out by slot).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "VelmoFixture.h"
#include "Bar.h"
#include "BarRubber.h"
#include "Blind.h"
#include "CurveMan.h"
#include "Effect/ParticleEffect.h"
#include "DayScreens.h"
#include "FriendCard.h"
#include "HomeInterface.h"
#include "InstalledFake.h"
#include "KeptSave.h"
#include "LevelTasks.h"
#include "MainFrame.h"
#include "Pacebook.h"
#include "Personage.h"
#include "Place.h"
#include "SharedTextures.h"
#include "SimpleFrameAnim.h"
#include "SilentWav.h"
#include "SoundCalls.h"
#include "TabFriends.h"
#include "TabStats.h"
#include "TabTasks.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelcore/InputSystem.h"
#include "qelgame/GUILabel.h"
#include "qelgame/GUIButton.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/MouseCursor.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TextManager.h"

namespace social_test {

// A screen the curtain opens and closes; counts its openings.
class CStandIn : public ICurtainTarget {
public:
    int GetCurtainClosed() const override { return closed; }
    void CurtainShow() override { closed = 0; ++shown; }
    void CurtainHide() override { closed = 1; }
    int CurtainLoad(int) override { return 1; }
    int CurtainUnLoad(int) override { return 1; }
    int closed = 1;
    int shown = 0;
};

inline CStandIn g_wonScreen;
inline CStandIn g_lostScreen;
inline CStandIn g_mapScreen;

// The city map as far as a night asks for it: shown (the day runs on it), counting the news it opens.
class CNightMap final : public rwtest::TInstalledFake<IDayScreens> {
public:
    int MapScreenState() const override { return CPersonage::kMapVisible; }
    void ShowNews() override { ++news; }
    void RenewDailyOffers() override {}
    int FindBuildingById(int) const override { return -1; }
    EEntry EnterPlaceAt(int) override { return kNoEntry; }
    void SetPlayerVehicle(int, const CColorObj*) override {}
    void AnimateMapFigure(float) override {}
    int news = 0;
};

class SocialTest : public velmo_test::VelmoTest {
protected:
    void SetUp() override {
        VelmoTest::SetUp();
        UseShippedData();
        CVelmo::InitTextSections();
        CVelmo::InitRequirementNames();
        InstallSounds();
        qelgame::CalculateInterfaceKoef(core.get());
        ASSERT_EQ(core->GetInput()->Init(reinterpret_cast<qelcore::HWND>(1)), 0);
        ASSERT_EQ(core->GetInput()->Acquire(), 0);
        cursor = std::make_unique<qelgame::CMouseCursor>(core.get());
        for (const wchar_t* name : {L"Vm_anim_kartochka_01.tga", L"Vm_anim_kartochka_02.tga",
                                    L"Vm_anim_kartochka_03.tga"})
            LoadSharedTexture(core.get(), name);
        personage = std::make_unique<CPersonage>(core.get(), nullptr);
        g_pPersonage = personage.get();
        personage->Load();   // the HUD bars the network mirrors
        CTabFriends::s_carousel = {};
        g_pLevelTasks = new CLevelTasks(core.get());
        ASSERT_GT(g_pLevelTasks->Load(L"Data\\Velmo\\XMLs\\Tasks.xml"), 20);
        g_blind = CreateBlind(core.get());
        ASSERT_NE(g_blind, nullptr);
        g_wonScreen = {};
        g_lostScreen = {};
        savedEndScreen = CMainFrame::s_endScreen;
        CMainFrame::s_endScreen = [](int slot, int) -> ICurtainTarget* {
            return slot == CBlind::kSlotYouWin ? &g_wonScreen : slot == CBlind::kSlotYouLose ? &g_lostScreen : nullptr;
        };
        g_pPacebook = new CPacebook(core.get());
        g_pPacebook->LoadForm();
        logStart = qelcore::GetLogEntries().size();
    }
    void TearDown() override {
        delete g_pPacebook;
        g_pPacebook = nullptr;
        CMainFrame::s_endScreen = savedEndScreen;
        delete g_blind;
        g_blind = nullptr;
        delete g_pLevelTasks;
        g_pLevelTasks = nullptr;
        delete g_ModuleEffects[kFxProsto4];
        g_ModuleEffects[kFxProsto4] = nullptr;
        g_pPersonage = nullptr;
        personage.reset();
        cursor.reset();
        ReleaseSharedTextures();
        VelmoTest::TearDown();
    }

    CPacebook& Net() { return *g_pPacebook; }
    CTabTasks& Tasks() { return *Net().TasksTab(); }
    CTabFriends& Friends() { return *Net().FriendsTab(); }
    CTabStats& Stats() { return *Net().StatsTab(); }
    SPersonageData& Data() { return personage->Data(); }
    SLevelTaskList& Level(int level) { return *g_pLevelTasks->Level(level); }
    size_t Played(const std::string& name) const { return rwtest::SamplesPlayed(*core, name); }

    // The shared task-done sparkle, as the game's start loads it.
    void LoadTaskEffect() {
        auto* fx = new Embervane::CParticleEffect(core.get());
        ASSERT_NE(fx->LoadEffect(L"Data\\Velmo\\ParticleEffects\\Vm_prosto_fx_04", 0, 11), 0);
        g_ModuleEffects[kFxProsto4] = fx;
    }
    // Opens the network as its curtain slot does, on the tasks tab.
    void Open() {
        Net().SelectTab(CPacebook::kTabTasks);
        Net().Show();
    }
    // Frames of the open network and the curtain, fixed dt.
    void Frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) {
            Net().Update(dt, cursor.get());
            g_blind->Update(dt);
        }
    }
    // The cursor to an interface point (x right, z up), one input frame.
    void MoveMouse(float x, float z) {
        core->GetInput()->OnMouseMove(static_cast<int>(x + 512), static_cast<int>(384 - z));
        core->GetInput()->Update();
        cursor->Update(0.01f);
    }
    // Press and release over a control, a frame each, with the network's update.
    void Click(qelgame::CGUIBaseObject* control) {
        ASSERT_NE(control, nullptr);
        float l = 0, b = 0, r = 0, t = 0;
        ASSERT_TRUE(control->GetRect(l, b, r, t));
        core->GetInput()->OnMouseMove(static_cast<int>((l + r) / 2 + 512), static_cast<int>(384 - (b + t) / 2));
        for (int step : {0, 1, 2}) {
            if (step > 0) core->GetInput()->OnMouseButton(0, step == 1);
            core->GetInput()->Update();
            cursor->Update(0.02f);
            Net().Update(0.02f, cursor.get());
        }
    }
    // A save the scripted player kept (relative to tests/data), loaded as Play loads it: the done marks
    // forgotten, then the level's tasks marked from her flags and the task bar set, as the world update does.
    void PlaySave(const char* relative) {
        g_pLevelTasks->ResetDone();
        ASSERT_EQ(rwtest::PlayKeptSave(*personage, relative, 0), 1) << relative;
        MarkTasksFromFlags();
    }
    void MarkTasksFromFlags() {
        g_pLevelTasks->CheckLevel(Data().level, nullptr, 1);
        g_pLevelTasks->UpdateLevelProgress();
    }
    // A night as she sleeps it: SLEEP pressed on her home's screen, the evening and the night run on the
    // shown map until the new day has begun and been counted against the level. Answers the news it opened.
    int PassNight() {
        CNightMap map;
        CPlace home(core.get(), nullptr);
        home.m_buildingType = Data().homeType;
        CHomeInterface screen(core.get(), &home);
        screen.LoadForm();
        RunCurtain();
        screen.Open();
        for (int i = 0; i < 60; ++i) screen.Update(0.05f, cursor.get());   // the home's buttons come in
        const qelgame::CGUIBaseObject* sleep = screen.Button(CHomeInterface::kSleep);
        float l = 0, b = 0, r = 0, t = 0;
        if (!sleep || !sleep->GetRect(l, b, r, t)) {
            ADD_FAILURE() << "no SLEEP on the home's screen";
            return 0;
        }
        core->GetInput()->OnMouseMove(static_cast<int>((l + r) / 2 + 512), static_cast<int>(384 - (b + t) / 2));
        for (int step : {0, 1, 2}) {
            if (step > 0) core->GetInput()->OnMouseButton(0, step == 1);
            core->GetInput()->Update();
            cursor->Update(0.05f);
            screen.Update(0.05f, cursor.get());
        }
        MoveMouse(0.0f, -380.0f);
        const int lived = Data().livedDays;
        for (float time = 0.0f; time < 40.0f && !(Data().livedDays > lived && Data().dayState == CPersonage::kDayIdle);
             time += 0.05f) {
            personage->Update(0.05f, nullptr);
            g_blind->Update(0.05f);
        }
        EXPECT_EQ(Data().livedDays, lived + 1) << "the night ended in a new day";
        RunCurtain();
        return map.news;
    }
    // The screen curtain runs until it is at rest.
    void RunCurtain() {
        for (int i = 0; i < 400 && (g_blind->m_active || g_blind->m_alpha != 0.0f); ++i) g_blind->Update(0.05f);
    }
    // The level's tasks done now, by the flags the save holds.
    int TasksDone(int level) {
        int done = 0;
        for (const auto& task : Level(level).tasks) done += task->done ? 1 : 0;
        return done;
    }

    std::unique_ptr<CPersonage> personage;
    std::unique_ptr<qelgame::CMouseCursor> cursor;
    ICurtainTarget* (*savedEndScreen)(int, int) = nullptr;

private:
    void InstallSounds() {
        std::string list = "<Sounds>\n";
        int count = 0;
        for (const char* name : {"Vm_radost_up", "Obraz"}) {
            rwtest::WriteSilentWav(dir / (std::string(name) + ".wav"));
            list += std::string("<Sound Name=\"") + name + "\" File=\"" + name + ".wav\" Channel=\"0\" Loop=\"0\"/>\n";
            ++count;
        }
        list += "</Sounds>\n";
        ASSERT_EQ(core->GetSound()->Init(0), 0);
        Write("sounds.xml", list);
        ASSERT_EQ(core->GetSound()->LoadSoundList(Path("sounds.xml")), count);
    }
};

} // namespace social_test
