// SPDX-License-Identifier: GPL-3.0-or-later
// The level tasks in the running game: the task bar, the two-step advance, the
// friend's letter that holds the check while it is read, the letter once per
// level and again after a load, and the network's news of each task done.
#include "TasksNewPlayerFixture.h"

#include <filesystem>
#include <functional>

#include "Bar.h"
#include "HintMenu.h"
#include "JobBoard.h"
#include "KeptPlayer.h"
#include "Pacebook.h"
#include "PersonageFields.h"
#include "Place.h"
#include "TabTasks.h"
#include "TutorialPlay.h"
#include "qelgame/GUIMessageBox.h"

namespace tasks_world {
namespace {

// Tess where the scripted player kept her at a level's start, the tutorial over; none of the tasks
// the tests give her level is done in it (she has a job and a photo camera already).
std::filesystem::path TessKeptSave() { return rwtest::KeptSave("level02.vlm"); }

TEST_F(TasksWorld, TheTaskBarCountsDoneTasksOfTheCurrentLevel) {
    UseLevelsFrom(TessKeptSave(), {{"SubTaskOpenDeposit", "SubTaskBuyAnyHomePet", "SubTaskBuyClothes", "TV"}, {}});
    PlayAsTessFrom(TessKeptSave());
    const int level = savedLevel;
    ASSERT_TRUE(LettersRead(1));
    Frame();
    EXPECT_FLOAT_EQ(Data().taskBar, 0.0f);
    struct SBarStep {
        const wchar_t* flag;
        float bar;
    };
    for (const SBarStep& s : {SBarStep{L"TV", 0.25f}, SBarStep{L"SubTaskBuyAnyHomePet", 0.5f},
                              SBarStep{L"SubTaskBuyClothes", 0.75f}}) {
        SetFlag(s.flag);
        Frame();
        EXPECT_FLOAT_EQ(Data().taskBar, s.bar) << qelcore::WideToUtf8(s.flag);
        // The task's news took her to the network: back to the map.
        ASSERT_TRUE(PlayUntil([&] { return MapUp() && !g_blind->m_active; }));
    }
    // The last task: the bar is full on the update that arms the advance.
    SetFlag(L"SubTaskOpenDeposit");
    Frame();
    EXPECT_EQ(Data().level, level);
    EXPECT_EQ(g_LevelAdvanceArmed, 1);
    EXPECT_FLOAT_EQ(Data().taskBar, 1.0f);
    // The update that advances: the next level, which has no tasks: bar 0.
    ASSERT_TRUE(PlayUntil([&] { return Data().level == level + 1; }));
    EXPECT_FLOAT_EQ(Data().taskBar, 0.0f);
}

TEST_F(TasksWorld, ALevelAlreadyDoneAdvancesOneUpdateLaterNotInTheSameOne) {
    UseLevelsFrom(TessKeptSave(), {{"SubTaskOpenDeposit"}, {"SubTaskBuyAnyHomePet"}, {}});
    PlayAsTessFrom(TessKeptSave());
    const int level = savedLevel;
    ASSERT_TRUE(PlayUntil([&] { return LetterUp(); }));
    SetFlag(L"SubTaskOpenDeposit");   // done while the letter is read
    ReadLetter();
    Frame();
    EXPECT_EQ(Tasks().Level(level)->done, 1);
    EXPECT_EQ(Data().level, level) << "not in the update that found it done";
    EXPECT_EQ(g_LevelAdvanceArmed, 1);
    ASSERT_TRUE(PlayUntil([&] { return Data().level == level + 1; }));
    EXPECT_EQ(g_LevelAdvanceArmed, 0);
    // The next level is not done: no further advance.
    ASSERT_TRUE(LettersRead(2));
    Frames(30);
    EXPECT_EQ(Data().level, level + 1);
    // The level after it has no tasks: done at its first check, one update later the one after.
    SetFlag(L"SubTaskBuyAnyHomePet");
    ASSERT_TRUE(PlayUntil([&] { return Data().level == level + 2; }));
    ASSERT_TRUE(LettersRead(3));
    Frame();
    EXPECT_EQ(Data().level, level + 2);
    Frame();
    EXPECT_EQ(Data().level, level + 3);
    // Past the levels read: the update does nothing at all.
    Frames(30);
    EXPECT_EQ(Data().level, level + 3);
    EXPECT_FALSE(LetterUp());
    EXPECT_EQ(letters.size(), 3u);
}

// While the friend's letter is up, or with no task screens at all (before the game's objects are
// made and after they are released), no task is checked.
TEST_F(TasksWorld, NoTaskIsCheckedWhileTheFriendLetterIsOpenOrWithoutThatWindow) {
    UseLevelsFrom(TessKeptSave(), {{"SubTaskOpenDeposit"}, {}});
    PlayAsTessFrom(TessKeptSave());
    const int level = savedLevel;
    ASSERT_TRUE(PlayUntil([&] { return LetterUp(); }));
    SetFlag(L"SubTaskOpenDeposit");
    EXPECT_EQ(ITaskScreens::Current().FriendWindowState(), ITaskScreens::kWindowVisible);
    Frames(60);
    EXPECT_EQ(Tasks().Level(level)->tasks[0]->done, 0) << "the letter open";
    ITaskScreens& game = ITaskScreens::Current();
    ITaskScreens::Install(nullptr);
    ASSERT_EQ(ITaskScreens::Current().FriendWindowState(), ITaskScreens::kWindowAbsent);
    ReadLetter();
    Frames(30);
    EXPECT_EQ(Tasks().Level(level)->tasks[0]->done, 0) << "no friend window";
    EXPECT_EQ(Data().level, level);
    ITaskScreens::Install(&game);
    ASSERT_EQ(ITaskScreens::Current().FriendWindowState(), ITaskScreens::kWindowHidden);
    Frame();
    EXPECT_EQ(Tasks().Level(level)->tasks[0]->done, 1) << "the letter closed";
    ASSERT_TRUE(PlayUntil([&] { return Data().level == level + 1; }));
}

TEST_F(TasksWorld, EachLevelsLetterIsShownOnceAndAgainAfterALoad) {
    UseLevelsFrom(TessKeptSave(), {{"SubTaskOpenDeposit", "SubTaskBuyAnyHomePet"}, {"TV"}});
    PlayAsTessFrom(TessKeptSave());
    const int level = savedLevel;
    ASSERT_TRUE(LettersRead(1));
    EXPECT_EQ(letters[0].level, level);
    EXPECT_EQ(letters[0].title, L"Tasks for the new level");
    EXPECT_EQ(letters[0].text, L"Open a bank deposit\nGet a pet");
    EXPECT_TRUE(letters[0].mapButtonsOff);
    SetFlag(L"SubTaskOpenDeposit");
    SetFlag(L"SubTaskBuyAnyHomePet");
    ASSERT_TRUE(PlayUntil([&] { return Data().level == level + 1; }));
    ASSERT_TRUE(LettersRead(2));
    EXPECT_EQ(letters[1].level, level + 1);
    EXPECT_EQ(letters[1].text, L"Buy a TV set");
    Frames(30);
    EXPECT_EQ(letters.size(), 2u) << "once per level";
    EXPECT_FALSE(LetterUp());
    // A save is loaded: the letter of the current level comes again and the marks are derived anew.
    SetFlag(L"TV");
    Frame();
    ASSERT_EQ(Tasks().Level(level + 1)->done, 1);
    ASSERT_EQ(g_pWelcomeScreen->LoadPersonage(), 1);
    EXPECT_EQ(Tasks().Level(level)->done, 0);
    EXPECT_EQ(Tasks().Level(level)->tasks[1]->done, 0);
    EXPECT_EQ(Tasks().Level(level + 1)->tasks[0]->done, 0);
    EXPECT_EQ(g_LevelAdvanceArmed, 0);
    ASSERT_TRUE(LettersRead(3));
    EXPECT_EQ(letters[2].level, level + 1);
    EXPECT_EQ(Tasks().Level(level + 1)->done, 0);
    EXPECT_EQ(Data().level, level + 1);
}

TEST_F(TasksWorld, WithoutTheFriendWindowNoLetterIsComposed) {
    UseLevelsFrom(TessKeptSave(), {{"SubTaskOpenDeposit"}});
    ITaskScreens& game = ITaskScreens::Current();
    ITaskScreens::Install(nullptr);
    PlayAsTessFrom(TessKeptSave());
    Frames(30);
    EXPECT_FALSE(LetterUp());
    EXPECT_TRUE(MapButtonsOn());
    EXPECT_EQ(Tasks().TasksShown(), 1) << "the letter counts as shown; it is not tried every frame";
    ITaskScreens::Install(&game);
    Frames(30);
    EXPECT_FALSE(LetterUp());
}

// A task newly done takes the player to the network's tasks tab through the curtain, closing what
// asked (a place, or else the map); a task already done brings no news again, nor one with news off.
TEST_F(TasksWorld, EachNewlyDoneTaskBringsTheNetworksNewsUnlessNewsIsOff) {
    PlayAsTessFrom(TessKeptSave());
    ASSERT_TRUE(LettersRead(1));
    ASSERT_FALSE(g_Places.empty());
    CPlace* place = g_Places.front();
    struct SNewsRow {
        const char* what;
        CPlace* caller;
        int noNews;
        int closedSlot;   // -1: no news
    };
    const SNewsRow rows[] = {{"news off", nullptr, 1, -1},
                             {"from the map", nullptr, 0, CBlind::kSlotMainFrame},
                             {"from a place", place, 0, CBlind::kSlotPlace}};
    for (const SNewsRow& row : rows) {
        SCOPED_TRACE(row.what);
        UseLevelsFrom(TessKeptSave(), {{"SubTaskOpenDeposit", "SubTaskBuyAnyHomePet", "TV"}});
        const int level = savedLevel;
        SetFlag(L"SubTaskOpenDeposit");
        SetFlag(L"SubTaskBuyAnyHomePet");
        ASSERT_FALSE(g_blind->m_active);
        Tasks().CheckLevel(level, row.caller, row.noNews);
        EXPECT_EQ(Tasks().Level(level)->tasks[1]->done, 1);
        EXPECT_EQ(g_blind->m_active != 0, row.closedSlot >= 0);
        if (row.closedSlot >= 0) {
            EXPECT_EQ(g_blind->m_slots[CBlind::kSlotPacebook], static_cast<ICurtainTarget*>(g_pPacebook));
            EXPECT_EQ(g_blind->m_slots[row.closedSlot], row.caller ? static_cast<ICurtainTarget*>(row.caller)
                                                                     : static_cast<ICurtainTarget*>(g_pMainFrame));
            if (row.caller) break;   // the last row: the place is not open to be closed
            ASSERT_TRUE(PlayUntil([&] { return NetworkUp() && !g_blind->m_active; }, 400));
            Tasks().CheckLevel(level, row.caller, row.noNews);
            EXPECT_FALSE(g_blind->m_active) << "already done: no news again";
            ASSERT_TRUE(PlayUntil([&] { return MapUp() && !g_blind->m_active; }));
        }
        g_pPersonage->RemoveFlagByName(L"SubTaskOpenDeposit");
        g_pPersonage->RemoveFlagByName(L"SubTaskBuyAnyHomePet");
    }
}

// A task done in play takes her to the network's tasks tab by its news: the line's tick fades in and
// its sparkle starts on the frame the fade passes a half, once, not again when it has burnt out; the
// line of a task not done has none.
TEST_F(TasksWorld, ADoneTasksLineSparklesOnceWhenItsTickIsHalfFadedIn) {
    UseLevelsFrom(TessKeptSave(), {{"SubTaskOpenDeposit", "TV"}, {}});
    PlayAsTessFrom(TessKeptSave());
    const int level = savedLevel;
    ASSERT_TRUE(LettersRead(1));
    Frame();
    SetFlag(L"TV");
    CTabTasks* tab = g_pPacebook->TasksTab();
    ASSERT_NE(tab, nullptr);
    struct STaskSparkleRow {
        const char* what;
        int line;
        bool done;
    };
    const STaskSparkleRow rows[] = {{"the task not done", 0, false}, {"the task done", 1, true}};
    int starts[std::size(rows)] = {};
    float fadeAtStart[std::size(rows)] = {};
    bool sparkled[std::size(rows)] = {};
    bool networkSeen = false;
    for (int i = 0; i < 600; ++i) {
        Frame();
        networkSeen = networkSeen || NetworkUp();
        for (size_t r = 0; r < std::size(rows); ++r) {
            const bool now = tab->Effect(rows[r].line) != nullptr;
            if (now && !sparkled[r]) {
                ++starts[r];
                fadeAtStart[r] = Tasks().Level(level)->tasks[static_cast<size_t>(rows[r].line)]->fade;
            }
            sparkled[r] = now;
        }
    }
    ASSERT_TRUE(networkSeen) << "the task's news opens the network";
    ASSERT_TRUE(NetworkUp());
    ASSERT_EQ(g_pPacebook->GetCurrentTab(), CPacebook::kTabTasks);
    for (size_t r = 0; r < std::size(rows); ++r) {
        SCOPED_TRACE(rows[r].what);
        EXPECT_EQ(Tasks().Level(level)->tasks[static_cast<size_t>(rows[r].line)]->done, rows[r].done ? 1 : 0);
        EXPECT_EQ(starts[r], rows[r].done ? 1 : 0);
        EXPECT_FALSE(sparkled[r]) << "the sparkle burns out";
        if (!rows[r].done) continue;
        EXPECT_GT(fadeAtStart[r], 0.5f);
        EXPECT_LE(fadeAtStart[r], 0.5f + 2.0f * 0.02f + 1e-4f) << "on the frame the fade passed a half";
    }
}

// The network's tasks tab keeps its bars when the player leaves it with tasks still to do, and empties
// them only when it closes on a level whose tasks are all done: the next level's bar climbs from
// nothing and its win is decided (and shown) again.
TEST_F(TasksWorld, TheTasksTabEmptiesItsBarsOnlyWhenTheNetworkClosesOnALevelDone) {
    UseLevelsFrom(TessKeptSave(), {{"SubTaskOpenDeposit", "TV"}, {"SubTaskBuyAnyHomePet"}, {}});
    PlayAsTessFrom(TessKeptSave());
    const int first = savedLevel;
    ASSERT_EQ(CPersonageFields(Data()).SocialNetworkButton(), 1) << "the tutorial turned the network's button on";
    ASSERT_TRUE(LettersRead(1));
    Frame();
    CTabTasks* tab = g_pPacebook->TasksTab();
    ASSERT_NE(tab, nullptr);
    const auto yourShare = [&] { return tab->YourBar()->GetProgress() / tab->YourBar()->m_maximum; };
    // The share the bar shows on the first frame the network is up, opened by `open`.
    const auto shareOnOpening = [&](const std::function<void()>& open) {
        open();
        for (int i = 0; i < 200 && !NetworkUp(); ++i) Frame();
        EXPECT_TRUE(NetworkUp());
        return yourShare();
    };
    const auto backToTheMap = [&] {
        for (int i = 0; i < 200 && g_blind->m_active; ++i) Frame();
        Frames(30);   // the bar has reached its share
        Click(g_pPacebook->GetChild(L"BMap"));
        for (int i = 0; i < 200 && !(MapUp() && !g_blind->m_active); ++i) Frame();
        ASSERT_TRUE(MapUp());
    };
    struct SBarResetRow {
        const char* what;
        const wchar_t* flag;   // the task she does on the map; its news opens the network
        int level;             // the level she then stands on, from the save's
        bool won;              // the won screen opens
        float fromShare;       // where the bar stands when the news opens the network
    };
    const SBarResetRow rows[] = {{"one task of two done", L"TV", 0, false, 0.0f},
                                 {"the level's last task", L"SubTaskOpenDeposit", 1, true, 0.5f},
                                 {"the next level's only task", L"SubTaskBuyAnyHomePet", 2, true, 0.0f}};
    for (const SBarResetRow& row : rows) {
        SCOPED_TRACE(row.what);
        const int level = Data().level;
        const float opened = shareOnOpening([&] { SetFlag(row.flag); });
        EXPECT_GE(opened, row.fromShare - 1e-3f);
        EXPECT_LT(opened, row.fromShare + 0.25f) << "the bar climbs to the news from where it stood";
        if (!row.won) {
            backToTheMap();
            const float again = shareOnOpening([&] { Click(g_pMainFrame->m_hud.m_pBPacebook); });
            EXPECT_NEAR(again, 0.5f, 1e-3f) << "a level not done keeps its bar";
            backToTheMap();
            continue;
        }
        bool wonSeen = false;
        ASSERT_TRUE(PlayUntil([&] {
            wonSeen = wonSeen || WonScreenUp();
            return Data().level == level + 1 && letters.size() == static_cast<size_t>(level - first + 2) &&
                   !LetterUp() && MapUp() && !g_blind->m_active;
        }));
        EXPECT_EQ(Data().level, first + row.level);
        EXPECT_TRUE(wonSeen) << "the level's win was decided and shown";
    }
}

// A new player under the game's hint menu.
class TasksUnderHint : public TasksNewPlayer {};

// A new player takes her first job at the tutorial's job step and reads on, hint by hint, while its
// message is up; once it is closed the map puts up its hint at her workplace. The tasks wait, not
// even the level's letter comes, until the hint's OK.
TEST_F(TasksUnderHint, NoTaskRunsWhileATutorialHintIsUp) {
    UseLevels({{"SubTaskGetJob"}, {}});
    PlayAsNewTess();
    PlayTutorialTo(11);
    {
        const rwtest::CJobBoard jobs(core.get());
        ASSERT_EQ(jobs.Take(0), 1);
    }
    ASSERT_FALSE(MessageBoxQueue().empty());
    PlayTutorialTo(13);
    ASSERT_TRUE(PlayUntil([] { return MessageBoxQueue().empty(); }));
    for (int i = 0; i < 200 && !ITaskScreens::Current().TutorialHintBusy(); ++i) Frame();
    ASSERT_EQ(Data().tutorialStep, 14) << "the map's hint at her workplace";
    ASSERT_TRUE(ITaskScreens::Current().TutorialHintBusy());
    Frames(120);
    EXPECT_EQ(Tasks().TasksShown(), 0);
    EXPECT_FALSE(LetterUp());
    EXPECT_EQ(Tasks().Level(0)->tasks[0]->done, 0);
    Click(HintMenu()->GetMessageBox()->GetChild(L"BOk"));
    for (int i = 0; i < 200 && ITaskScreens::Current().TutorialHintBusy(); ++i) Frame();
    ASSERT_FALSE(ITaskScreens::Current().TutorialHintBusy());
    ASSERT_TRUE(PlayUntil([&] { return LetterUp(); }));
    EXPECT_EQ(Tasks().TasksShown(), 1);
    ASSERT_TRUE(PlayUntil([&] { return Data().level == 1; }));
}

} // namespace
} // namespace tasks_world
