// SPDX-License-Identifier: GPL-3.0-or-later
// The save code takes the user folder, the user and the settings' player name
// from the host it is given, and from nothing else.
#include <vector>

#include "SaveFixture.h"
#include "InstalledFake.h"
#include "SaveHost.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelcore/Path.h"

namespace {

// A host whose answers the test chooses; installed while it lives.
class CChosenSaveHost final : public rwtest::TInstalledFake<ISaveHost> {
public:
    std::wstring UserFolder() const override { return folder; }
    std::wstring CurrentUserName() const override { return user; }
    void SetCurrentUserName(const std::wstring& name) override { user = name; }
    // An empty settings name yields the caller's fallback, as the absent host does.
    std::wstring SettingsPlayerName(const std::wstring& fallback) const override {
        return settingsName.empty() ? fallback : settingsName;
    }

    // The fields are public so that each test sets the answers directly.
    std::wstring folder, user, settingsName;
};

class SaveHost : public SaveFolderTest {
protected:
    // The globals and the path cache are reset before the test and again in TearDown, so neither
    // what earlier tests left nor what this test leaves carries over.
    void SetUp() override {
        SaveFolderTest::SetUp();
        g_bAskNewUser = 0;
        g_SaveNames.clear();
        // Cached paths are dropped before the test installs its host and folder.
        qelcore::InvalidatePathCache();
    }
    void TearDown() override {
        g_bAskNewUser = 0;
        g_SaveNames.clear();
        SaveFolderTest::TearDown();
    }
    void MakeSave(const std::wstring& name) {
        CPersonage p(nullptr, nullptr);
        // An ASSERT in a void helper only returns from MakeSave; the calling test goes on running.
        ASSERT_EQ(p.SaveToFile(SavePath(name)), 1);
    }
};

} // namespace

TEST_F(SaveHost, NoHostAnswersNothingAndKeepsNothing) {
    // With no host installed, Current still answers: the setter keeps nothing, the getters return
    // empty, and the fallback is passed through.
    ISaveHost::Install(nullptr);
    ISaveHost& host = ISaveHost::Current();
    host.SetCurrentUserName(L"Ann");
    EXPECT_EQ(host.UserFolder(), L"");
    EXPECT_EQ(host.CurrentUserName(), L"");
    EXPECT_EQ(host.SettingsPlayerName(L"fallback"), L"fallback");
}

TEST_F(SaveHost, SavesAreFoundInTheHostsFolderOnly) {
    MakeSave(L"Ann");
    MakeSave(L"Bob");
    {
        CChosenSaveHost host;
        host.folder = Folder();
        EXPECT_EQ(CPersonage::SaveFilePath(L"Ann"), SavePath(L"Ann"));
        EXPECT_EQ(CVelmo::FindSaveGames(), 1);
        EXPECT_EQ(g_SaveNames, (std::vector<std::wstring>{L"Ann", L"Bob"}));
    }
    // Once the host is gone, the folder it named is not searched.
    EXPECT_NE(CPersonage::SaveFilePath(L"Ann"), SavePath(L"Ann"));
}

TEST_F(SaveHost, ABadSaveOfTheSettingsPlayerAsksForANewUser) {
    struct SCase {
        const wchar_t* settingsName;
        int askNewUser;
    };
    // A new user is asked for only when the settings name is "Cy", the user whose save is bad;
    // "Ann" and an empty name leave the flag at 0.
    const SCase cases[] = {{L"Cy", 1}, {L"Ann", 0}, {L"", 0}};
    for (const SCase& c : cases) {
        CChosenSaveHost host;
        host.folder = Folder();
        host.settingsName = c.settingsName;
        // The bad save is written again for each case, since each check renames it to Cy.bad.
        WriteAll(File("VelmoSaves") / "Cy.vlm", "not a save");
        g_bAskNewUser = 0;
        EXPECT_EQ(CVelmo::CheckSaveGame(L"Cy"), 0) << c.settingsName;
        EXPECT_EQ(g_bAskNewUser, c.askNewUser) << c.settingsName;
        EXPECT_TRUE(std::filesystem::exists(File("VelmoSaves/Cy.bad"))) << c.settingsName;
        std::filesystem::remove_all(File("VelmoSaves"));
        // The cache is dropped together with the folder, so the next case sees its own fresh save.
        qelcore::InvalidatePathCache();
    }
}
