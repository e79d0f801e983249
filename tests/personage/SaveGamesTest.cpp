// The start-up check of every user's save and the list of valid ones.
#include "Game.h"
#include "GameApp.h"
#include "GameIni.h"
#include "SaveFixture.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelcore/Log.h"
#include "qelcore/Path.h"

class SaveGames : public SaveFolderTest {
protected:
    // Points the game's global user folder at the scratch folder and resets the new-user flag and
    // the save list. The path cache is invalidated so later paths are built from the new folder.
    void SetUp() override {
        SaveFolderTest::SetUp();
        m_oldFolder = g_UserFolder;
        m_oldIni = g_IniName;
        m_oldUser = g_CurrentUser;
        g_UserFolder = Folder();
        g_IniName = L"game.ini";
        g_bAskNewUser = 0;
        g_SaveNames.clear();
        qelcore::InvalidatePathCache();
    }
    // Restores every global SetUp changed, and clears the welcome-screen pointer and the save
    // list, so later tests start from the game's own state.
    void TearDown() override {
        g_UserFolder = m_oldFolder;
        g_IniName = m_oldIni;
        g_CurrentUser = m_oldUser;
        g_pWelcomeScreen = nullptr;
        g_bAskNewUser = 0;
        g_SaveNames.clear();
        SaveFolderTest::TearDown();
    }
    // A user with a profile file and a valid save.
    void MakeUser(const std::wstring& name) {
        CPersonage p(nullptr, nullptr);
        // The one-argument SaveFilePath lands under the scratch folder's VelmoSaves, which is
        // where Exists looks.
        ASSERT_EQ(p.SaveToFile(CPersonage::SaveFilePath(name)), 1);
        // Only the existence of the profile matters here; its bytes are never read.
        WriteAll(File("Users") / (std::filesystem::path(name).string() + ".dat"), "profile");
    }
    void BreakSignature(const std::wstring& name) {
        const auto path = File("VelmoSaves") / (std::filesystem::path(name).string() + ".vlm");
        std::string bytes = ReadAll(path);
        // Flips one bit of byte 1, so the file still opens but no longer holds what was saved.
        bytes[1] ^= 0x40;
        WriteAll(path, bytes);
    }
    bool Exists(const std::string& relative) { return std::filesystem::exists(File(relative)); }

    std::wstring m_oldFolder, m_oldIni;
    SUserRecord m_oldUser;
};

TEST_F(SaveGames, ValidSaveIsKept) {
    MakeUser(L"Ann");
    EXPECT_EQ(CVelmo::CheckSaveGame(L"Ann"), 1);
    EXPECT_TRUE(Exists("VelmoSaves/Ann.vlm"));
    EXPECT_TRUE(Exists("Users/Ann.dat"));
    EXPECT_EQ(g_bAskNewUser, 0);
}

TEST_F(SaveGames, ProvenBadSaveDeletesSaveAndProfile) {
    MakeUser(L"Bob");
    BreakSignature(L"Bob");
    EXPECT_EQ(CVelmo::CheckSaveGame(L"Bob"), 0);
    EXPECT_FALSE(Exists("VelmoSaves/Bob.vlm"));
    EXPECT_FALSE(Exists("Users/Bob.dat"));
    EXPECT_EQ(g_bAskNewUser, 0) << "Bob is not the player game.ini names";
}

TEST_F(SaveGames, ABadSaveTakesTheProfileKeptUnderTheCleanedName) {
    CPersonage p(nullptr, nullptr);
    // The save is kept under the raw name, with its leading space and trailing dot, while the
    // profile sits under the cleaned name Eve.dat.
    ASSERT_EQ(p.SaveToFile(CPersonage::SaveFilePath(L" Eve.")), 1);
    BreakSignature(L" Eve.");
    WriteAll(File("Users/Eve.dat"), "profile");
    EXPECT_EQ(CVelmo::CheckSaveGame(L" Eve."), 0);
    EXPECT_FALSE(Exists("Users/Eve.dat"));
}

TEST_F(SaveGames, BadSaveOfTheIniPlayerAsksForANewUser) {
    MakeUser(L"Cy");
    // Resizing the save makes it read as bad, and game.ini then names this user as the player.
    std::filesystem::resize_file(File("VelmoSaves/Cy.vlm"), 104139);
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
    // A leftover temporary holding a valid copy of a save's bytes, under a name that does not end
    // in .vlm.
    WriteAll(File("VelmoSaves/Ghost.vlm.tmp4242"), ReadAll(File("VelmoSaves/Amy.vlm")));
    EXPECT_EQ(CVelmo::FindSaveGames(), 1);
    // Only the valid saves are listed, sorted by name rather than by the order they were made.
    EXPECT_EQ(g_SaveNames, (std::vector<std::wstring>{L"Amy", L"Zed"}));
    EXPECT_FALSE(Exists("VelmoSaves/Bad.vlm"));
    EXPECT_TRUE(Exists("VelmoSaves/Ghost.vlm.tmp4242")) << "only proven-bad saves are deleted";
}

TEST_F(SaveGames, EmptySaveFolderIsReported) {
    std::filesystem::create_directories(File("VelmoSaves"));
    // The stale entry shows that the list is cleared even when nothing is found.
    g_SaveNames = {L"stale"};
    EXPECT_EQ(CVelmo::FindSaveGames(), 0);
    EXPECT_TRUE(g_SaveNames.empty());
    EXPECT_TRUE(qelcore::LogHasText(L"No one user save was found!"));
}

TEST_F(SaveGames, MainMenuEntryNeedsTheMenu) {
    MakeUser(L"Ann");
    g_pWelcomeScreen = nullptr;
    EXPECT_EQ(CVelmo::EnterMainMenu(), 1);
    EXPECT_TRUE(g_SaveNames.empty()) << "nothing is listed without the main menu";
}

// The entry with the main menu in place: tests/mainmenu (MainMenuEntry).
