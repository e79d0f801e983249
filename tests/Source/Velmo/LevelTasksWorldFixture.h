// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole game loaded over the shipped data as its start loads it, and the
// user "Tess" whose save the game wrote (one the scripted player kept, the
// tutorial over): Play on the main menu takes her to the city map through the
// curtain. The level tasks then meet the game's own screens: the friend's
// letter, the map's buttons, the trophy popup, the man-of-the-year letter, the
// network's news and the main menu's save. Each window over the map is read and
// closed by its OK.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Blind.h"
#include "Game.h"
#include "GameApp.h"
#include "GiveTrophyWin.h"
#include "KeptPlayer.h"
#include "LevelTasks.h"
#include "LogCount.h"
#include "MainFrame.h"
#include "ManOfTheYearWin.h"
#include "MessFromFriend.h"
#include "MessageBox.h"
#include "MessageBoxQueue.h"
#include "Pacebook.h"
#include "Personage.h"
#include "PlayPlayer.h"
#include "ShellHookScopes.h"
#include "ShellSaveHostScope.h"
#include "TaskScreens.h"
#include "VelmoFixture.h"
#include "VelmoRegistry.h"
#include "WelcomeScreen.h"
#include "WorldInput.h"
#include "YouWinScreen.h"
#include "qelcore/InputSystem.h"
#include "qelcore/StringUtil.h"
#include "qelgame/GUIButton.h"
#include "qelgame/GUILabel.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/MouseCursor.h"

namespace tasks_world {

namespace fs = std::filesystem;

// A friend's letter as the player reads it.
struct SReadLetter {
    int level;   // whose friend wrote it (the portrait), -1 for none
    std::wstring title, text;
    bool mapButtonsOff;   // while it was read
};

class TasksWorld : public velmo_test::VelmoTest {
protected:
    void SetUp() override {
        VelmoTest::SetUp();
        UseShippedData();
        ASSERT_NO_FATAL_FAILURE(rwtest::CWorldInput::Start(*core, cursor));
        profiles.emplace();
        display.emplace();
        savedUser = g_CurrentUser;
        savedFolder = g_UserFolder;
        // The shell's start: the install folder, and game.ini's last player chosen.
        g_UserFolder = qelcore::ToWide(dir);
        g_CurrentUser = SUserRecord();
        g_CurrentUser.name = L"Tess";
        g_bAskNewUser = 0;
        g_LevelAdvanceArmed = 0;
        ASSERT_EQ(CVelmo::Init(core.get()), 1);
        ASSERT_NE(g_pLevelTasks, nullptr);
        ASSERT_NE(g_pMessFromFriend, nullptr);
        logStart = qelcore::GetLogEntries().size();
    }
    void TearDown() override {
        DeleteMessageBoxes();
        CVelmo::DeleteGameObjects();
        g_LevelAdvanceArmed = 0;
        g_bAskNewUser = 0;
        g_CurrentUser = savedUser;
        g_UserFolder = savedFolder;
        cursor.reset();
        display.reset();
        profiles.reset();
        VelmoTest::TearDown();
    }

    SPersonageData& Data() { return g_pPersonage->Data(); }
    CLevelTasks& Tasks() { return *g_pLevelTasks; }
    // The game's level tasks read from a file of the given levels (each a list of task names).
    void UseLevels(const std::vector<std::vector<std::string>>& levels) {
        std::string xml = "<Tasks>";
        for (const auto& level : levels) {
            xml += "<Level>";
            for (const std::string& name : level) xml += "<Task Name=\"" + name + "\"/>";
            xml += "</Level>";
        }
        Write("tasks.xml", xml + "</Tasks>");
        ASSERT_EQ(Tasks().Load(Path("tasks.xml")), static_cast<int>(levels.size()));
    }
    // The task lists from the level a kept save stands at (read as the game reads it) on, in
    // `savedLevel`; the levels before it, won on the way there, have none.
    void UseLevelsFrom(const fs::path& save, const std::vector<std::vector<std::string>>& levels) {
        CPersonage kept(nullptr, nullptr);
        ASSERT_EQ(kept.LoadFromFile(save.wstring(), 0), 1) << save;
        savedLevel = kept.Data().level;
        std::vector<std::vector<std::string>> all(static_cast<size_t>(savedLevel));
        all.insert(all.end(), levels.begin(), levels.end());
        UseLevels(all);
    }
    // A save the scripted player kept, installed as Tess's; Play on the main menu goes on with her
    // where the game saved her, frames until the map is up and its curtain gone.
    void PlayAsTessFrom(const fs::path& save) {
        ASSERT_TRUE(rwtest::InstallPlayerSave(dir, L"Tess", save));
        PlayTess();
        ASSERT_EQ(Data().tutorialStep, 20) << "a save past the tutorial";
    }
    // Tess's save, written by the game's own code and then shaped by `setup`, then played as above.
    void PlayAsTess(const std::function<void(SPersonageData&)>& setup = nullptr) {
        ASSERT_TRUE(rwtest::WritePlayPlayer(dir, L"Tess", setup));
        PlayTess();
    }
    // Play on the main menu with Tess's save in place, and frames until the map is up.
    void PlayTess() {
        ASSERT_TRUE(g_pWelcomeScreen->GetVisible());
        Click(g_pWelcomeScreen->GetChild(L"BPlay"));
        ASSERT_NE(g_pPersonage, nullptr);
        for (int i = 0; i < 600 && !(MapUp() && !g_blind->m_active); ++i) Frame();
        ASSERT_TRUE(MapUp());
    }
    void SetFlag(const wchar_t* name) { ASSERT_LT(g_pPersonage->SetFlagByName(name), 1000) << "unknown flag"; }

    // One frame of the world update and render, as the game runs them.
    void Frame() { rwtest::CWorldInput::WorldFrame(*core, *cursor, true); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Press and release over the middle of a control, a frame each, then the cursor away.
    void Click(const qelgame::CGUIBaseObject* control) {
        ASSERT_NO_FATAL_FAILURE(rwtest::CWorldInput::Click(*core, control, [this] { Frame(); }));
        Frame();
    }

    bool MapUp() const { return g_pMainFrame && g_pMainFrame->GetVisible(); }
    bool LetterUp() const { return g_pMessFromFriend->GetVisible() != 0; }
    bool TrophyUp() const { return g_pGiveTrophyWin && g_pGiveTrophyWin->GetVisible(); }
    bool ManOfTheYearUp() const { return g_pManOfTheYearWin && g_pManOfTheYearWin->GetVisible(); }
    bool WonScreenUp() const { return g_pYouWinScreen && g_pYouWinScreen->GetVisible(); }
    bool NetworkUp() const { return g_pPacebook && g_pPacebook->GetVisible(); }
    // The map's menu and network buttons, which a letter turns off while it is read.
    bool MapButtonsOn() const { return g_pMainFrame->m_hud.ButtonsEnabled() != 0; }

    // The letter on the map read, then closed by its OK and gone.
    void ReadLetter() {
        ASSERT_TRUE(LetterUp());
        SReadLetter letter{-1, Label(L"QuestName"), Label(L"QuestText"), !MapButtonsOn()};
        for (int level = 0; level <= 20; ++level)
            if (g_pMessFromFriend->GetAvatar() &&
                static_cast<qelgame::CBaseObject*>(g_pMessFromFriend->GetAvatar()) == CVelmo::GetListEntryValue(level))
                letter.level = level;
        letters.push_back(letter);
        Click(g_pMessFromFriend->GetChild(L"BOk"));
        for (int i = 0; i < 200 && LetterUp(); ++i) Frame();
        ASSERT_FALSE(LetterUp());
        EXPECT_TRUE(MapButtonsOn()) << "the letter's OK gives the map its buttons back";
    }
    // The windows over the map, the network the news opened and the won level's screen, each
    // closed as a player closes it, until `done` holds; false when it did not within the frames given.
    bool PlayUntil(const std::function<bool()>& done, int frames = 1500) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            if (g_blind->m_active) Frame();
            else if (!MessageBoxQueue().empty()) Click(MessageBoxQueue().front()->m_ok);
            else if (WonScreenUp()) Click(g_pYouWinScreen->GetChild(L"BNext"));
            else if (TrophyUp()) Click(g_pGiveTrophyWin->OkButton());
            else if (LetterUp()) ReadLetter();
            else if (ManOfTheYearUp()) {
                // Its OK counts once it has faded in.
                Click(g_pManOfTheYearWin->GetChild(L"BOk"));
                for (int j = 0; j < 200 && ManOfTheYearUp(); ++j) Frame();
                if (!ManOfTheYearUp()) ++manOfTheYearRead;
            } else if (NetworkUp()) Click(g_pPacebook->GetChild(L"BMap"));
            else Frame();
        }
        if (done()) return true;
        // What still stands in the way, for the report.
        ADD_FAILURE() << "stuck: map " << MapUp() << " network " << NetworkUp() << " curtain " << g_blind->m_active
                      << " overlay " << g_pOverlayBlind->m_active << " letter " << LetterUp() << " trophy "
                      << TrophyUp() << " won " << WonScreenUp() << " boxes " << MessageBoxQueue().size()
                      << " hint " << ITaskScreens::Current().TutorialHintBusy() << " level " << Data().level
                      << " armed " << g_LevelAdvanceArmed << " day state " << Data().dayState;
        return false;
    }
    // Frames until that many letters have come and been read.
    bool LettersRead(size_t count) {
        return PlayUntil([&] { return letters.size() == count && !LetterUp(); });
    }
    // The level after the one she stands on: every window read and closed on the way.
    void AdvanceOnce() {
        const int level = Data().level;
        ASSERT_TRUE(PlayUntil([&] { return Data().level == level + 1; })) << "stuck at level " << level;
    }
    // The save the game wrote for Tess, read back as the game reads it.
    std::unique_ptr<CPersonage> SavedTess() const { return rwtest::ReadPlayerSave(dir, L"Tess"); }
    bool Playing(const wchar_t* track) const { return core->GetSound()->IsPlaying(track); }
    size_t LogCount(qelcore::LogLevel level) const { return rwtest::CountLogSince(logStart, level); }

    std::vector<SReadLetter> letters;   // every letter read, in order
    int manOfTheYearRead = 0;   // the man-of-the-year letters read and closed
    int savedLevel = 0;         // the level of the kept save the task lists start from
    std::unique_ptr<qelgame::CMouseCursor> cursor;
    std::optional<rwtest::CShellUserProfilesScope> profiles;
    std::optional<rwtest::CShellDisplaySettingsScope> display;
    rwtest::CShellSaveHostScope saveHost;
    SUserRecord savedUser;
    std::wstring savedFolder;

private:
    std::wstring Label(const wchar_t* name) const {
        const auto* label = g_pMessFromFriend->GetChildAs<qelgame::CGUILabel>(name);
        return label ? label->GetText() : std::wstring();
    }
};

} // namespace tasks_world
