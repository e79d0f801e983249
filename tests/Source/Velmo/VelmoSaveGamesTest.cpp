// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up check of every user's save and the list of valid ones.
#include "Game.h"
#include "GameApp.h"
#include "GameIni.h"
#include "SaveFixture.h"
#include "ShellSaveHostScope.h"
#include "UserName.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelcore/Log.h"
#include "qelcore/Path.h"

// Fixture that points the game's global user folder and ini name at a fresh test folder for each
// test and restores the previous globals afterwards, so the tests do not depend on each other's
// state.
class SaveGames : public SaveFolderTest {
protected:
    void SetUp() override {
        SaveFolderTest::SetUp();
        // The old values are kept before being overwritten so that TearDown can put them back.
        m_oldFolder = g_UserFolder;
        m_oldIni = g_IniName;
        m_oldUser = g_CurrentUser;
        g_UserFolder = Folder();
        g_IniName = L"game.ini";
        g_bAskNewUser = 0;
        g_SaveNames.clear();
        // Called after the folder and ini name have changed, so paths are looked up again under
        // the new folder.
        qelcore::InvalidatePathCache();
    }
    void TearDown() override {
        g_UserFolder = m_oldFolder;
        g_IniName = m_oldIni;
        g_CurrentUser = m_oldUser;
        // g_pWelcomeScreen is not saved in SetUp, only reset here, because tests may set it.
        g_pWelcomeScreen = nullptr;
        g_bAskNewUser = 0;
        g_SaveNames.clear();
        // The base TearDown runs last, after the globals no longer point into its folder.
        SaveFolderTest::TearDown();
    }
    // A user with a profile file and a valid save.
    void MakeUser(const std::wstring& name) {
        // ASSERT_EQ inside a void helper returns only from the helper, so a failed save still lets
        // the calling test go on.
        CPersonage p(nullptr, nullptr);
        ASSERT_EQ(p.SaveToFile(CPersonage::SaveFilePath(name)), 1);
        // The profile's content is the literal "profile" so a test can later compare it with the
        // moved ".bad" copy.
        WriteAll(File("Users") / (qelcore::FromWide(name).string() + ".dat"), "profile");
    }
    void BreakSignature(const std::wstring& name) {
        // The save is found by the cleaned name, not the raw one; for a name such as " Eve." the
        // two differ.
        const auto path = File("VelmoSaves") / (qelcore::FromWide(CleanUserName(name)).string() + ".vlm");
        std::string bytes = ReadAll(path);
        // Flipping one bit keeps the file's length but changes its contents, which the tests below
        // expect CheckSaveGame to reject.
        bytes[1] ^= 0x40;
        WriteAll(path, bytes);
    }
    bool Exists(const std::string& relative) { return std::filesystem::exists(File(relative)); }

    std::wstring m_oldFolder, m_oldIni;
    SUserRecord m_oldUser;
    rwtest::CShellSaveHostScope m_saveHost;
};

TEST_F(SaveGames, ValidSaveIsKept) {
    MakeUser(L"Ann");
    EXPECT_EQ(CVelmo::CheckSaveGame(L"Ann"), 1);
    EXPECT_TRUE(Exists("VelmoSaves/Ann.vlm"));
    EXPECT_TRUE(Exists("Users/Ann.dat"));
    EXPECT_EQ(g_bAskNewUser, 0);
}

TEST_F(SaveGames, ProvenBadSaveMovesSaveAndProfileAside) {
    MakeUser(L"Bob");
    BreakSignature(L"Bob");
    // Read before the check so the moved file can be compared byte for byte afterwards.
    const std::string broken = ReadAll(File("VelmoSaves/Bob.vlm"));
    EXPECT_EQ(CVelmo::CheckSaveGame(L"Bob"), 0);
    EXPECT_FALSE(Exists("VelmoSaves/Bob.vlm"));
    EXPECT_FALSE(Exists("Users/Bob.dat"));
    // Gone from the game, still there for a person to recover.
    EXPECT_EQ(ReadAll(File("VelmoSaves/Bob.bad")), broken);
    EXPECT_EQ(ReadAll(File("Users/Bob.bad")), "profile");
    EXPECT_EQ(g_bAskNewUser, 0) << "Bob is not the player game.ini names";
}

TEST_F(SaveGames, ABadSaveTakesTheProfileKeptUnderTheCleanedName) {
    CPersonage p(nullptr, nullptr);
    ASSERT_EQ(p.SaveToFile(CPersonage::SaveFilePath(L" Eve.")), 1);
    BreakSignature(L" Eve.");
    WriteAll(File("Users/Eve.dat"), "profile");
    // The save is reached through the raw name, but the profile that is moved aside is the one
    // under the cleaned name.
    EXPECT_EQ(CVelmo::CheckSaveGame(L" Eve."), 0);
    EXPECT_FALSE(Exists("Users/Eve.dat"));
    EXPECT_TRUE(Exists("Users/Eve.bad"));
}

TEST_F(SaveGames, BadSaveOfTheIniPlayerAsksForANewUser) {
    MakeUser(L"Cy");
    // Changes the file's length instead of a byte, a second way for a save to be bad.
    std::filesystem::resize_file(File("VelmoSaves/Cy.vlm"), 104139);
    // Naming Cy in game.ini is what makes the failed check set g_bAskNewUser below.
    ASSERT_TRUE(IniWriteString(GetIniPath(), L"Game", L"PlayerName", L"Cy"));
    EXPECT_EQ(CVelmo::CheckSaveGame(L"Cy"), 0);
    EXPECT_FALSE(Exists("Users/Cy.dat"));
    EXPECT_EQ(g_bAskNewUser, 1);
}

TEST_F(SaveGames, SaveThatCannotBeOpenedDeletesNothing) {
    WriteAll(File("Users/Dee.dat"), "profile");
    // Missing save: the profile stays.
    EXPECT_EQ(CVelmo::CheckSaveGame(L"Dee"), 0);
    EXPECT_TRUE(Exists("Users/Dee.dat"));
    // A save that is there but cannot be read as a file: both stay.
    std::filesystem::create_directories(File("VelmoSaves/Dee.vlm"));
    EXPECT_EQ(CVelmo::CheckSaveGame(L"Dee"), 0);
    EXPECT_TRUE(Exists("Users/Dee.dat"));
    EXPECT_TRUE(Exists("VelmoSaves/Dee.vlm"));
}

TEST_F(SaveGames, ListHoldsOnlyValidSavesAndIgnoresLeftoverTemporaries) {
    MakeUser(L"Zed");
    MakeUser(L"Amy");
    MakeUser(L"Bad");
    BreakSignature(L"Bad");
    // A leftover temporary with valid contents is neither listed nor moved.
    WriteAll(File("VelmoSaves/Ghost.vlm.tmp4242"), ReadAll(File("VelmoSaves/Amy.vlm")));
    EXPECT_EQ(CVelmo::FindSaveGames(), 1);
    // Names come back sorted, Amy before Zed, though Zed was made first.
    EXPECT_EQ(g_SaveNames, (std::vector<std::wstring>{L"Amy", L"Zed"}));
    EXPECT_FALSE(Exists("VelmoSaves/Bad.vlm"));
    EXPECT_TRUE(Exists("VelmoSaves/Bad.bad"));
    EXPECT_TRUE(Exists("VelmoSaves/Ghost.vlm.tmp4242")) << "only proven-bad saves are moved";
}

TEST_F(SaveGames, SaveNamesNeverNameAFileOutsideVelmoSaves) {
    const struct {
        std::wstring name;
        std::string file;   // under VelmoSaves; empty: refused
    } cases[] = {
        {L"..\\..\\up", "up.vlm"}, {L"../../up2", "up2.vlm"}, {L"/etc/passwd", "etcpasswd.vlm"},
        {L"a/b\\c", "abc.vlm"},      {L"..", ""},              {L"", ""},
        {L" . \\ ", ""},             {std::wstring(400, L'n'), std::string(29, 'n') + ".vlm"},
    };
    for (const auto& c : cases) {
        const std::wstring path = CPersonage::SaveFilePath(c.name);
        // A refused name yields an empty path, and saving to an empty path must fail with 0.
        if (c.file.empty()) {
            EXPECT_EQ(path, L"");
            CPersonage p(nullptr, nullptr);
            EXPECT_EQ(p.SaveToFile(path), 0);
            continue;
        }
        // The 400-character name is cut to 29 characters before ".vlm" is added.
        EXPECT_EQ(qelcore::FromWide(path), File("VelmoSaves/" + c.file));
    }
    // The climbing names must not have written anything beside the test root.
    EXPECT_FALSE(std::filesystem::exists(m_root.parent_path() / "up.vlm"));
}

TEST_F(SaveGames, ListedNamesThatTryToClimbOutTouchNothing) {
    // Files beside the working folder and another user's profile, which a
    // listing entry named with backslashes would reach.
    const auto outside = m_root.parent_path() / ("rw_outside_" + std::to_string(::getpid()) + ".vlm");
    WriteAll(outside, "keep");
    MakeUser(L"Ann");
    // On a system where backslash is an ordinary character, as the ::getpid call implies, each of
    // these is a plain file inside VelmoSaves, and none may be moved or followed.
    const std::string climbing[] = {"..\\" + outside.filename().string(), "..\\Users\\Ann.vlm",
                                    " Ann .vlm", std::string(40, 'q') + ".vlm"};
    for (const std::string& name : climbing) WriteAll(File("VelmoSaves") / name, "not a save");
    EXPECT_EQ(CVelmo::FindSaveGames(), 1);
    EXPECT_EQ(g_SaveNames, std::vector<std::wstring>{L"Ann"});
    EXPECT_EQ(ReadAll(outside), "keep");
    EXPECT_TRUE(Exists("Users/Ann.dat"));
    for (const std::string& name : climbing) EXPECT_TRUE(Exists("VelmoSaves/" + name)) << name;
    // A name with spaces around it is logged and left in place rather than treated as a bad save.
    EXPECT_TRUE(qelcore::LogHasText(L"The file \" Ann \" in VelmoSaves is not named as the game names files; it is left alone."));
    std::filesystem::remove(outside);
}

TEST_F(SaveGames, AFailedSaveMakesNoFoldersOnTheWay) {
    CPersonage p(nullptr, nullptr);
    // None of a/b/c exists, so the save fails, and it must not create those folders.
    EXPECT_EQ(p.SaveToFile(qelcore::ToWide(File("a/b/c/x.vlm"))), 0);
    EXPECT_FALSE(Exists("a"));
    EXPECT_TRUE(qelcore::LogHasText(L"Personage Data don't saved."));
}

TEST_F(SaveGames, EmptySaveFolderIsReported) {
    std::filesystem::create_directories(File("VelmoSaves"));
    // A stale entry must be cleared even when no save is found.
    g_SaveNames = {L"stale"};
    EXPECT_EQ(CVelmo::FindSaveGames(), 0);
    EXPECT_TRUE(g_SaveNames.empty());
    EXPECT_TRUE(qelcore::LogHasText(L"No one user save was found!"));
}

TEST_F(SaveGames, MainMenuEntryNeedsTheMenu) {
    MakeUser(L"Ann");
    g_pWelcomeScreen = nullptr;
    // Without the welcome screen the call still returns 1 but leaves the list empty.
    EXPECT_EQ(CVelmo::EnterMainMenu(), 1);
    EXPECT_TRUE(g_SaveNames.empty()) << "nothing is listed without the main menu";
}

// The entry with the main menu in place: tests/mainmenu (MainMenuEntry).
