// SPDX-License-Identifier: GPL-3.0-or-later
// The player file: what a save writes, what a load accepts and refuses (with
// its log rows), what a good load carries over, and the user's options that
// come back with it.
#include <csignal>
#include <cstring>
#include <functional>
#include <sys/resource.h>

#include "MainMenuFixture.h"
#include "Blind.h"
#include "Console.h"
#include "CurtainDraws.h"
#include "EndOfGameWin.h"
#include "EscMenu.h"
#include "MessageBoxQueue.h"
#include "GameIni.h"
#include "OptionsMenu.h"
#include "PersonageFields.h"
#include "VelmoTaskScreens.h"
#include "backend/headless/NullRenderDevice.h"
#include "qelcore/DrawnControls.h"
#include "qelcore/StringUtil.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/ScriptFunctions.h"

namespace menu_test {

namespace {

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
void WriteAll(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}
std::wstring NameOf(const CPersonage& p) { return qelcore::ReadUtf16Field(p.Data().name, 512); }

} // namespace

class PlayerFile : public MenuTest {
protected:
    // The character of the current user, made and named as the menu would.
    CPersonage& MakeCharacter(const std::wstring& name) {
        g_pPersonage = new CPersonage(nullptr, nullptr);
        qelcore::WriteUtf16Field(name, g_pPersonage->Data().name, 512);
        return *g_pPersonage;
    }
    void DropCharacter() {
        delete g_pPersonage;
        g_pPersonage = nullptr;
    }
    // Loads the current user's character afresh.
    CPersonage& Reload() {
        DropCharacter();
        EXPECT_EQ(menu->LoadPersonage(), 1);
        EXPECT_NE(g_pPersonage, nullptr);
        return *g_pPersonage;
    }
};

TEST_F(PlayerFile, TheRecordThenThePathWordsAndBackAgain) {
    struct SCase {
        std::vector<uint32_t> path;
        uintmax_t bytes;
    } cases[] = {{{}, 104140u}, {{7, 3, 12}, 104152u}};
    g_CurrentUser.name = L"Ann";
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.path.size());
        CPersonage& saved = MakeCharacter(L"Ann");
        saved.Data().money = 4321;
        saved.Data().level = 5;
        saved.Data().lookId = 3;
        saved.Path() = c.path;
        ASSERT_EQ(menu->SavePersonage(), 1);
        EXPECT_EQ(fs::file_size(SaveFile("Ann")), c.bytes);
        const std::string bytes = ReadAll(SaveFile("Ann"));
        int32_t count = -1;
        std::memcpy(&count, bytes.data() + 0x690, 4);
        EXPECT_EQ(count, static_cast<int32_t>(c.path.size()));

        CPersonage& loaded = Reload();
        EXPECT_EQ(std::memcmp(&loaded.Data(), bytes.data(), kPersonageDataSize), 0) << "an equal record";
        EXPECT_EQ(loaded.Path(), c.path) << "the path words in order";
        EXPECT_EQ(g_CurrentUser.name, L"Ann");
        EXPECT_EQ(g_bAskNewUser, 0);
        DropCharacter();
    }
}

TEST_F(PlayerFile, ARefusedFileMakesNoCharacterAndAsksForANewUser) {
    g_CurrentUser.name = L"Ann";
    MakeCharacter(L"Ann").Data().money = 99;
    ASSERT_EQ(menu->SavePersonage(), 1);
    DropCharacter();
    const std::string good = ReadAll(SaveFile("Ann"));
    auto withCount = [&](int32_t n) {
        std::string b = good;
        std::memcpy(b.data() + 0x690, &n, 4);
        return b;
    };
    std::string oldVersion = good + "x";   // a bad length as well: the version is looked at first
    oldVersion[0] = 0x12;
    struct SCase {
        const char* what;
        std::string bytes;
        const wchar_t* row;
        const wchar_t* notRow;
    } cases[] = {
        {"one byte short", good.substr(0, good.size() - 1), L"Size of save file is bad!", nullptr},
        {"one byte long", good + "x", L"Size of save file is bad!", nullptr},
        {"path count -1", withCount(-1), L"Size of save file is bad!", nullptr},
        {"path count past the file", withCount(0x40000000), L"Size of save file is bad!", nullptr},
        {"another first word", oldVersion, L"Version of save file, which trying to read, is old.",
         L"Size of save file is bad!"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        WriteAll(SaveFile("Ann"), c.bytes);
        g_CurrentUser.name = L"Ann";
        g_bAskNewUser = 0;
        logStart = qelcore::GetLogEntries().size();
        DropCharacter();
        EXPECT_EQ(menu->LoadPersonage(), 1);
        EXPECT_EQ(Logged(c.row), 1);
        if (c.notRow) { EXPECT_EQ(Logged(c.notRow), 0); }
        // No character that never loaded: nothing could be saved over the file.
        EXPECT_EQ(g_pPersonage, nullptr);
        EXPECT_EQ(menu->SavePersonage(), 0);
        EXPECT_EQ(ReadAll(SaveFile("Ann")), c.bytes);
        EXPECT_TRUE(g_CurrentUser.name.empty());
        EXPECT_EQ(g_bAskNewUser, 1);
    }
}

TEST_F(PlayerFile, ACharacterSavedInsideAPlaceStartsOnTheMap) {
    g_CurrentUser.name = L"Ann";
    MakeCharacter(L"Ann").Data().dayState = CPersonage::kDayInPlace;
    ASSERT_EQ(menu->SavePersonage(), 1);
    EXPECT_EQ(Reload().Data().dayState, CPersonage::kDayIdle);
}

TEST_F(PlayerFile, ASecondLoadChangesNothing) {
    g_CurrentUser.name = L"Ann";
    MakeCharacter(L"Ann").Data().money = 7;
    ASSERT_EQ(menu->SavePersonage(), 1);
    g_pPersonage->Data().money = 8;   // the one in memory is newer
    CPersonage* before = g_pPersonage;
    g_pUserList = new CUserList(qelcore::ToWide(dir));
    g_SoundVolume = 0.123f;
    EXPECT_EQ(menu->LoadPersonage(), 1);
    EXPECT_EQ(g_pPersonage, before);
    EXPECT_EQ(g_pPersonage->Data().money, 8);
    EXPECT_EQ(g_SoundVolume, 0.123f) << "the user's options are not applied again";
}

TEST_F(PlayerFile, AGoodLoadAppliesTheUsersVolumesAndDisplay) {
    g_DevParams.FullScreen = 0;
    g_DevParams.Width = 1024;
    g_DevParams.Height = 768;
    g_DevParams.Wide = 0;
    struct SCase {
        const char* what;
        int fullScreen, width, height, wide;
        int state;   // 0: no request
    } cases[] = {
        {"the mode in force", 0, 1024, 768, 0, 0},
        {"only the wide flag differs", 0, 1024, 768, 1, GS_ASK_WIDE},
        {"another width", 0, 800, 768, 0, GS_ASK_MODE},
        {"full screen", 1, 1024, 768, 1, GS_ASK_MODE},
    };
    g_pUserList = new CUserList(qelcore::ToWide(dir));
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        SUserRecord ann;
        ann.name = L"Ann";
        ann.fullScreen = static_cast<uint32_t>(c.fullScreen);
        ann.width = static_cast<uint32_t>(c.width);
        ann.height = static_cast<uint32_t>(c.height);
        ann.wide = static_cast<uint32_t>(c.wide);
        ann.modeNumber = 3;
        ASSERT_TRUE(g_pUserList->SaveUser(ann));
        // Her volumes as the options' sliders leave them, kept by the options' Apply.
        g_CurrentUser = ann;
        g_SoundVolume = 0.1f;
        g_MusicVolume = 0.2f;
        g_EffectVolume = 0.3f;
        OptionsBCApply();
        g_CurrentUser = SUserRecord();
        g_CurrentUser.name = L"Ann";
        MakeCharacter(L"Ann");
        ASSERT_EQ(menu->SavePersonage(), 1);
        flow.next = flow.back = 0;
        Reload();
        auto* sound = core->GetSound();
        EXPECT_FLOAT_EQ(sound->GetVolume(0), 0.1f) << "channel 0 takes the sound volume";
        EXPECT_FLOAT_EQ(sound->GetVolume(2), 0.3f) << "channel 2 the effect volume";
        EXPECT_FLOAT_EQ(sound->GetVolume(1), 0.2f) << "channel 1 the music volume";
        EXPECT_EQ(g_ModeIndex, 2) << "the profile counts modes from 1";
        EXPECT_EQ(g_ChosenModeIndex, 2);
        EXPECT_EQ(flow.next, c.state);
        if (c.state) {
            EXPECT_EQ(flow.back, GS_WORLD);
            EXPECT_EQ(g_NewDevParams.Width, c.width);
            EXPECT_EQ(g_NewDevParams.Wide, c.wide);
        }
        DropCharacter();
    }
}

// The failures the player file must not turn into lost progress or a wrong owner.
TEST_F(PlayerFile, AFailedWriteIsReportedAndKeepsTheOldFileWhole) {
    g_CurrentUser.name = L"Ann";
    MakeCharacter(L"Ann").Data().money = 1;
    ASSERT_EQ(menu->SavePersonage(), 1);
    const std::string old = ReadAll(SaveFile("Ann"));
    g_pPersonage->Data().money = 2;
    // The disk takes no file this big now.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    const rlimit small{50000, saved.rlim_max};   // the soft limit only: it can be raised again
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const int result = menu->SavePersonage();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Logged(L"Personage Data don't saved."), 1);
    EXPECT_EQ(ReadAll(SaveFile("Ann")), old);
}

// The escape menu's way out to the main menu: a save that fails is told in a
// box naming the folder, and the player stays in the game with the progress.
TEST_F(PlayerFile, AFailedSaveIsToldWithItsFolderAndTheEscMenuDoesNotLeave) {
    CMessageBox::SetCore(core.get());
    CEscMenu esc(core.get());
    g_CurrentUser.name = L"Ann";
    MakeCharacter(L"Ann").Data().money = 777;
    WriteAll(dir / "VelmoSaves", "not a folder");   // the folder cannot be made
    CBlind curtain(core.get());
    g_blind = &curtain;
    ASSERT_TRUE(core->GetScript()->Run(L"EscBCExit"));
    g_blind = nullptr;
    EXPECT_EQ(curtain.m_active, 0) << "no curtain to the main menu";
    ASSERT_EQ(MessageBoxQueue().size(), 1u);
    const CMessageBox& box = *MessageBoxQueue().front();
    EXPECT_EQ(box.m_title->GetText(), L"The game was not saved");
    const std::wstring folder = (dir / "VelmoSaves").wstring();
    EXPECT_NE(box.m_message->GetText().find(folder), std::wstring::npos) << qelcore::WideToUtf8(box.m_message->GetText());
    EXPECT_EQ(Logged(L"The player could not be saved into " + folder + L"; the player was told."), 1);
    ASSERT_NE(g_pPersonage, nullptr);
    EXPECT_EQ(g_pPersonage->Data().money, 777);
    DeleteMessageBoxes();

    // Saved, the same way out leaves without a word.
    fs::remove(dir / "VelmoSaves");
    ASSERT_TRUE(core->GetScript()->Run(L"EscBCExit"));
    EXPECT_TRUE(MessageBoxQueue().empty());
    EXPECT_TRUE(fs::exists(dir / "VelmoSaves" / "Ann.vlm"));
    CMessageBox::ClearCore();
}

// A level's advance saves through the game's task screens, that is the main menu's save: the
// feed as it stands goes into the file, and a write that fails is told in a box.
TEST_F(PlayerFile, TheAdvancesSaveIsTheMainMenusWithTheFeedAndTellsAFailure) {
    CMessageBox::SetCore(core.get());
    g_CurrentUser.name = L"Ann";
    MakeCharacter(L"Ann");
    ASSERT_TRUE(menu->HasMessList());
    menu->GetMessList().AddMessage(L"Ann won her level", nullptr, 0, L"", 0);
    CVelmoTaskScreens screens;
    ITaskScreens& asked = screens;
    asked.SavePlayer();
    ASSERT_TRUE(fs::exists(SaveFile("Ann")));
    const std::string bytes = ReadAll(SaveFile("Ann"));
    CPersonage saved(nullptr, nullptr);
    ASSERT_GE(bytes.size(), sizeof(SPersonageData));
    std::memcpy(&saved.Data(), bytes.data(), sizeof(SPersonageData));
    bool kept = false;
    for (const SFeedRecord& r : saved.Data().feed)
        kept = kept || (r.used && qelcore::ReadUtf16Field(r.text, std::size(r.text)) == L"Ann won her level");
    EXPECT_TRUE(kept) << "the feed as it stands is in the file";
    EXPECT_TRUE(MessageBoxQueue().empty());

    fs::remove(SaveFile("Ann"));
    fs::remove(dir / "VelmoSaves");
    WriteAll(dir / "VelmoSaves", "not a folder");   // the folder cannot be made
    asked.SavePlayer();
    ASSERT_EQ(MessageBoxQueue().size(), 1u);
    EXPECT_EQ(MessageBoxQueue().front()->m_title->GetText(), L"The game was not saved");
    EXPECT_EQ(Logged(L"The player could not be saved into " + (dir / "VelmoSaves").wstring() + L"; the player was told."), 1);
    DeleteMessageBoxes();
    CMessageBox::ClearCore();
}

TEST_F(PlayerFile, PlayKeepsACharacterThatCouldNotBeSaved) {
    // The save folder cannot be made: a file stands in its place.
    WriteAll(dir / "VelmoSaves", "not a folder");
    MakeCharacter(L"Bob").Data().money = 555;
    g_CurrentUser.name = L"Ann";
    Click(L"BPlay");
    ASSERT_NE(g_pPersonage, nullptr);
    EXPECT_EQ(NameOf(*g_pPersonage), L"Bob") << "Bob's progress is not thrown away";
    EXPECT_EQ(g_pPersonage->Data().money, 555);
    EXPECT_EQ(Logged(L"The player could not be saved; the player stays."), 1);
}

TEST_F(PlayerFile, PlaySavesAnotherUsersCharacterUnderItsOwnNameFirst) {
    SaveCharacter(L"Ann", 4);
    MakeCharacter(L"Bob").Data().money = 555;
    g_CurrentUser.name = L"Ann";
    Click(L"BPlay");
    ASSERT_TRUE(fs::exists(SaveFile("Bob")));
    CPersonage bob(nullptr, nullptr);
    ASSERT_EQ(bob.LoadFromFile(SavePath(L"Bob"), 0), 1);
    EXPECT_EQ(bob.Data().money, 555);
    ASSERT_NE(g_pPersonage, nullptr);
    EXPECT_EQ(NameOf(*g_pPersonage), L"Ann");
    EXPECT_EQ(g_pPersonage->Data().lookId, 4);
    EXPECT_EQ(CPersonageFields(g_pPersonage->Data()).NewsSeen(), 0) << "Bob saw the news, not Ann";
}

TEST_F(PlayerFile, PlayAfterTheEndOfTheGameOpensTheEndOfGameWindowAgain) {
    g_blind = CreateBlind(core.get());
    ASSERT_NE(g_blind, nullptr);
    CEndOfGameWin end(core.get());
    g_pEndOfGameWin = &end;
    CPersonage& ann = MakeCharacter(L"Ann");
    ann.Data().lookId = 2;
    CPersonageFields(ann.Data()).GameOver() = 1;
    g_CurrentUser.name = L"Ann";
    Click(L"BPlay");
    g_pEndOfGameWin = nullptr;
    EXPECT_EQ(g_blind->m_active, 1);
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotWelcome], menu.get());
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotEndOfGame], &end);
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotMainFrame], nullptr);
}

TEST_F(PlayerFile, ACopiedFileTakesTheCurrentUsersName) {
    SaveCharacter(L"Bob");
    std::string bytes = ReadAll(SaveFile("Bob"));
    std::memset(bytes.data() + 0x284, 'X', 1024);   // not even a terminator left
    WriteAll(SaveFile("Ann"), bytes);
    g_CurrentUser.name = L"Ann";
    CPersonage& ann = Reload();
    EXPECT_EQ(NameOf(ann), L"Ann");
    EXPECT_EQ(ann.Data().name[511], 0);
    ASSERT_EQ(menu->SavePersonage(), 1);
    EXPECT_EQ(ReadAll(SaveFile("Bob")).substr(0, 0x284), bytes.substr(0, 0x284)) << "Bob's file is left alone";
}

TEST_F(PlayerFile, NoUserNoCharacterAndNoNamelessFile) {
    g_CurrentUser.name.clear();
    EXPECT_EQ(menu->LoadPersonage(), 1);
    EXPECT_EQ(g_pPersonage, nullptr);
    EXPECT_EQ(g_bAskNewUser, 1);

    MakeCharacter(L"");
    EXPECT_EQ(menu->SavePersonage(), 0);
    EXPECT_FALSE(fs::exists(dir / "VelmoSaves" / ".vlm"));

    InstallKeptCharacter(L"Ann", "level02.vlm");
    WriteAll(dir / "VelmoSaves" / ".vlm", ReadAll(SaveFile("Ann")));
    EXPECT_EQ(CVelmo::FindSaveGames(), 1);
    EXPECT_EQ(g_SaveNames, std::vector<std::wstring>{L"Ann"});
}

// The window's close button belongs to the menu's own frame while the menu is shown (it quits, once)
// and to the world frame's tail while it is hidden in play (it asks for the escape menu), drawn on top.
TEST_F(PlayerFile, TheCloseButtonIsTheMenusWhileShownAndTheWorldFramesInPlay) {
    qelgame::CGUIBaseObject* close = Child(L"BCloseWin");
    ASSERT_NE(close, nullptr);
    struct SRow {
        const char* what;
        bool menuShown;
        int quits;
        bool escapeMenu;
    };
    for (const SRow& row : {SRow{"the menu shown", true, 1, false}, SRow{"in play, the menu hidden", false, 0, true}}) {
        SCOPED_TRACE(row.what);
        if (row.menuShown) menu->Show();
        else menu->Hide();
        flow.quits = 0;
        flow.next = GS_WORLD;
        WorldFrame();
        ClickInWorld(close);
        EXPECT_EQ(flow.quits, row.quits);
        EXPECT_EQ(flow.next == GS_ESC, row.escapeMenu);
        qelcore::CDrawnControls& drawn = core->GetRender()->GetDrawnControls();
        drawn.BeginFrame();
        CVelmo::Render();
        ASSERT_GT(drawn.Count(), 0u);
        EXPECT_EQ(drawn.At(drawn.Count() - 1).name, L"BMinimizeWin") << "the window buttons are drawn last";
    }
}

// Ctrl+S saves the player through the main menu's save from the world frame, only with the cheat
// configuration and while the keyword box is closed (Enter opens it, Enter runs it).
TEST_F(PlayerFile, CtrlSSavesOnlyWithTheCheatConfigurationAndTheKeywordBoxClosed) {
    CConsole console(core.get());
    console.LoadForm();
    g_pConsole = &console;
    g_CurrentUser.name = L"Ann";
    MakeCharacter(L"Ann");
    const auto tap = [&](int dik) {
        core->GetInput()->OnKey(dik, true);
        WorldFrame();
        core->GetInput()->OnKey(dik, false);
        WorldFrame();
    };
    struct SRow {
        const char* what;
        bool cheat;
        std::function<void()> reach;
        bool saves;
    };
    const SRow rows[] = {
        {"without the cheat configuration", false, [] {}, false},
        {"the keyword box open", true, [&] { tap(qelcore::dik::RETURN); }, false},
        {"the keyword box closed again", true, [&] { tap(qelcore::dik::RETURN); }, true},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(row.cheat ? flow.ReadCheatConfig() : flow.ReadShippedConfig());
        row.reach();
        fs::remove(SaveFile("Ann"));
        core->GetInput()->OnKey(qelcore::dik::LCONTROL, true);
        WorldFrame();
        tap(qelcore::dik::S);
        core->GetInput()->OnKey(qelcore::dik::LCONTROL, false);
        WorldFrame();
        EXPECT_EQ(fs::exists(SaveFile("Ann")), row.saves);
    }
    g_pConsole = nullptr;
    g_CheatBoxOpen = 0;
}

} // namespace menu_test

namespace menu_test {

class MainMenuEntry : public PlayerFile {
protected:
    void SetUp() override {
        PlayerFile::SetUp();
        oldIni = g_IniName;
        g_IniName = L"game.ini";
    }
    void TearDown() override {
        g_IniName = oldIni;
        g_SaveNames.clear();
        PlayerFile::TearDown();
    }
    std::wstring oldIni;
};

TEST_F(MainMenuEntry, ListsTheSavesTakesTheIniPlayerAndLoadsTheCharacter) {
    InstallKeptCharacter(L"Ann", "level02.vlm");
    ASSERT_TRUE(IniWriteString(GetIniPath(), L"Game", L"PlayerName", L"Ann"));
    EXPECT_EQ(CVelmo::EnterMainMenu(), 1);
    EXPECT_EQ(g_CurrentUser.name, L"Ann");
    EXPECT_EQ(menu->GetUserNameLabel()->GetText(), L"Ann");
    EXPECT_EQ(g_SaveNames, std::vector<std::wstring>{L"Ann"});
    EXPECT_EQ(g_bAskNewUser, 0);
    ASSERT_NE(g_pPersonage, nullptr);
    EXPECT_EQ(g_pPersonage->Data().lookId, 4);   // the kept save's look

    // Without any save the new-user window is asked for.
    DropCharacter();
    fs::remove(SaveFile("Ann"));
    qelcore::InvalidatePathCache();
    EXPECT_EQ(CVelmo::EnterMainMenu(), 1);
    EXPECT_TRUE(g_SaveNames.empty());
    EXPECT_EQ(g_bAskNewUser, 1);
}

} // namespace menu_test

#include "MenuUserWindows.h"

namespace menu_test {

// The menu with the windows it opens.
class MenuDoors : public PlayerFile {
protected:
    void SetUp() override {
        PlayerFile::SetUp();
        g_blind = CreateBlind(core.get());
        ASSERT_NE(g_blind, nullptr);
        MakeWindows();
    }
    // The user windows as the game's start makes them, listing the saves found then.
    void MakeWindows() {
        windows.emplace(core.get());
        gender = windows->gender.get();
        createUser = windows->createUser.get();
        changePlayer = windows->changePlayer.get();
    }
    void TearDown() override {
        menus.DropOptionsMenu();
        windows.reset();
        PlayerFile::TearDown();
    }
    void RunCurtain() {
        for (int i = 0; i < 200; ++i) g_blind->Update(0.02f);
    }
    // The change-player window left by its Cancel once it has come in, and gone, as the player leaves it.
    void CancelChangePlayer() {
        for (int i = 0; i < 60; ++i) WorldFrame();
        ClickInWorld(changePlayer->GetChild(L"BCancel"));
        for (int i = 0; i < 60 && changePlayer->GetVisible(); ++i) WorldFrame();
        ASSERT_FALSE(changePlayer->GetVisible());
    }
    // The user's character loaded afresh over the shown menu, then world frames.
    void LoadOverTheMenu(const wchar_t* user, int frames) {
        g_CurrentUser.name = user;
        DropCharacter();
        ASSERT_EQ(menu->LoadPersonage(), 1);
        if (!menu->GetVisible()) menu->Show();
        for (int i = 0; i < frames; ++i) WorldFrame();
    }
    std::optional<rwtest::CMenuUserWindows> windows;
    CChooseGender* gender = nullptr;
    CCreateUserWin* createUser = nullptr;
    CChangePlayerWin* changePlayer = nullptr;
};

TEST_F(MenuDoors, PlayWithoutALookOpensTheGenderWindowThroughTheCurtain) {
    g_CurrentUser.name = L"Ann";   // no file: a new character, no look yet
    Click(L"BPlay");
    ASSERT_NE(g_pPersonage, nullptr);
    EXPECT_EQ(g_pPersonage->Data().lookId, -1);
    EXPECT_EQ(CPersonageFields(g_pPersonage->Data()).NewsSeen(), 0) << "a character made by Play has not seen the news";
    RunCurtain();
    EXPECT_TRUE(gender->GetVisible());
    EXPECT_FALSE(menu->GetVisible());
    EXPECT_EQ(menu->IsClosed(), 1);
}

TEST_F(MenuDoors, PlayWithALookStaysInTheMenuUntilTheMapExists) {
    InstallKeptCharacter(L"Ann", "level02.vlm");
    g_CurrentUser.name = L"Ann";
    Click(L"BPlay");
    Click(L"BPlay");   // the first made the character, this one is its Play
    ASSERT_NE(g_pPersonage, nullptr);
    EXPECT_EQ(CPersonageFields(g_pPersonage->Data()).NewsSeen(), 1);
    RunCurtain();
    EXPECT_TRUE(menu->GetVisible());
    EXPECT_FALSE(gender->GetVisible());
}

// The world frame over the main menu opens the new-player window only when the load asked for a
// new user, and clears the request.
TEST_F(MenuDoors, TheWorldFrameOpensTheNewPlayerWindowOnlyWhenTheLoadAskedForIt) {
    InstallKeptCharacter(L"Ann", "level02.vlm");
    struct SRow {
        const char* what;
        const wchar_t* user;
        bool opens;
    };
    for (const SRow& row : {SRow{"the user's character loads", L"Ann", false}, SRow{"no user", L"", true}}) {
        SCOPED_TRACE(row.what);
        LoadOverTheMenu(row.user, 1);
        EXPECT_EQ(createUser->GetVisible() != 0, row.opens);
        EXPECT_EQ(g_bAskNewUser, 0);
        if (row.opens) {
            EXPECT_EQ(createUser->GetMode(), 1) << "it cannot be cancelled";
        }
    }
}

// The world's render over the main menu dims the menu behind the new-player window only while the
// window is up.
TEST_F(MenuDoors, TheNewPlayerWindowDimsTheMenuOnlyWhileItIsUp) {
    InstallKeptCharacter(L"Ann", "level02.vlm");
    auto* dev = static_cast<qelcore::CNullRenderDevice*>(core->GetRender()->GetDevice());
    struct SRow {
        const char* what;
        const wchar_t* user;
        bool dims;
    };
    for (const SRow& row : {SRow{"the user's character loads", L"Ann", false}, SRow{"no user", L"", true}}) {
        SCOPED_TRACE(row.what);
        LoadOverTheMenu(row.user, 30);
        ASSERT_EQ(createUser->GetVisible() != 0, row.dims);
        dev->ClearRecords();
        CVelmo::Render();
        EXPECT_EQ(rwtest::CurtainDraws(*dev, *g_blind).empty(), !row.dims);
    }
}

TEST_F(MenuDoors, PlayWithoutAUserAsksForANewOneThatCannotBeCancelled) {
    g_CurrentUser.name.clear();
    Click(L"BPlay");
    EXPECT_EQ(g_pPersonage, nullptr);
    EXPECT_TRUE(createUser->GetVisible());
    EXPECT_EQ(createUser->GetMode(), 1);
    EXPECT_EQ(Child(L"BPlay")->GetEnable(), 0) << "the menu waits under the window";
    EXPECT_EQ(Logged(L"Fail start play!"), 0);
}

// Options takes the frame: a button under it that the same click reaches does nothing that frame,
// Change user (before Options in the layout) included; without an options menu they act.
TEST_F(MenuDoors, OptionsTakesTheFrameFromTheButtonsUnderIt) {
    InstallKeptCharacter(L"Ann", "level02.vlm");
    MakeWindows();   // a game started with Ann's file lists her: the window's Cancel answers
    struct SCase {
        const wchar_t* under;
        bool optionsMenu;
        int state;          // the state asked for
        bool changePlayer;  // the change-player window opened (the character saved first)
        int credits;        // the credits were told to go back to the main menu
    } cases[] = {
        {L"BChangeUser", true, GS_OPTIONS, false, 0},
        {L"BChangeUser", false, 0, true, 0},
        {L"BCredits", true, GS_OPTIONS, false, 0},
        {L"BCredits", false, GS_CREDITS, false, 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << qelcore::WideToUtf8(c.under) << (c.optionsMenu ? " under Options" : " alone"));
        fs::remove_all(dir / "VelmoSaves");
        menu->SetEnable(1);
        using EOptionsLayout = rwtest::CFakeFrontEndMenus::EOptionsLayout;
        ASSERT_EQ(menus.LoadOptionsMenu(core.get(), c.optionsMenu ? EOptionsLayout::Shipped : EOptionsLayout::Missing),
                  c.optionsMenu);
        menus.creditsFromMainMenu = 0;
        flow.next = flow.back = 0;
        MakeCharacter(L"Ann");
        g_CurrentUser.name = L"Ann";
        const qelmath::Vec3 home = Child(c.under)->GetPosition3D();
        Stack(c.under, L"BOptions");
        Click(L"BOptions");
        Child(c.under)->SetPosition3D(home);
        EXPECT_EQ(flow.next, c.state);
        EXPECT_EQ(changePlayer->GetVisible() != 0, c.changePlayer);
        EXPECT_EQ(fs::is_regular_file(SaveFile("Ann")), c.changePlayer);
        EXPECT_EQ(menus.creditsFromMainMenu, c.credits);
        DropCharacter();
        if (changePlayer->GetVisible()) CancelChangePlayer();
    }
}

TEST_F(MenuDoors, ChangePlayerOpensOnlyAfterTheCharacterIsSafe) {
    InstallKeptCharacter(L"Ann", "level02.vlm");
    MakeWindows();   // a game started with Ann's file lists her: the window's Cancel answers
    struct SCase {
        const char* what;
        bool writable;
        bool opens;
    } cases[] = {{"the save is written", true, true}, {"the save fails", false, false}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir / "VelmoSaves");
        if (!c.writable) WriteAll(dir / "VelmoSaves", "not a folder");
        MakeCharacter(L"Ann");
        g_CurrentUser.name = L"Ann";
        Click(L"BChangeUser");
        EXPECT_EQ(changePlayer->GetVisible(), c.opens);
        EXPECT_EQ(Child(L"BPlay")->GetEnable(), c.opens ? 0 : 1);
        EXPECT_EQ(fs::is_regular_file(SaveFile("Ann")), c.writable);
        EXPECT_NE(g_pPersonage, nullptr) << "the character stays either way";
        DropCharacter();
        if (changePlayer->GetVisible()) CancelChangePlayer();
    }
}

} // namespace menu_test
