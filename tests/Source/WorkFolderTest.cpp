// SPDX-License-Identifier: GPL-3.0-or-later
// The user's folder of links that an installed game works in: where it lies,
// how it is made, and how it follows the game when the data moved.
#include <gtest/gtest.h>

#include <filesystem>

#include "GameHarness.h"
#include "WorkFolder.h"

namespace fs = std::filesystem;

namespace {

TEST(WorkFolder, TheUserFolderFollowsTheXdgRulesForTheDataHome) {
    struct SCase { const char* xdg; const char* home; const char* expected; };
    const SCase cases[] = {
        {"/x/data", "/home/ann", "/x/data/risewell"},
        {"", "/home/ann", "/home/ann/.local/share/risewell"},
        {"relative/data", "/home/ann", "/home/ann/.local/share/risewell"},   // not absolute: ignored
        {"", "", ""},
    };
    for (const SCase& c : cases) {
        rwtest::CScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        rwtest::CScopedEnv home("HOME", c.home);
        EXPECT_EQ(UserDataFolder(), fs::path(c.expected)) << c.xdg << " " << c.home;
    }
}

TEST(WorkFolder, LinksToTheDataAreMadeAndFollowTheDataWhenItMoves) {
    const fs::path root = rwtest::MakeTempFolder("rw_links");
    const fs::path user = root / "share" / "risewell", first = root / "first", second = root / "second";
    for (const fs::path& data : {first, second}) {
        fs::create_directories(data / "Data");
        fs::create_directories(data / "DataLoc");
    }
    EXPECT_EQ(LinkDataInto(user, first), L"");
    EXPECT_EQ(fs::read_symlink(user / "Data"), first / "Data");
    EXPECT_EQ(fs::read_symlink(user / "DataLoc"), first / "DataLoc");
    EXPECT_EQ(LinkDataInto(user, first), L"") << "a second start finds them made";
    EXPECT_EQ(LinkDataInto(user, second), L"");
    EXPECT_EQ(fs::read_symlink(user / "DataLoc"), second / "DataLoc");
    // A real folder of that name is the player's: it is not replaced, and the start hears why.
    fs::remove(user / "Data");
    fs::create_directory(user / "Data");
    EXPECT_NE(LinkDataInto(user, first).find(L"cannot link"), std::wstring::npos);
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(user / "Data")));
    fs::remove_all(root);
}

} // namespace
