// SPDX-License-Identifier: GPL-3.0-or-later
// Removing a user from the profile list: its file goes and nothing writes it back.
#include <gtest/gtest.h>

#include <filesystem>

#include "GameHarness.h"
#include "UserList.h"
#include "qelcore/StringUtil.h"

namespace {

namespace fs = std::filesystem;

TEST(RemoveUser, TheProfileLeavesTheListAndTheDiskWhateverTheLetterCase) {
    const fs::path dir = rwtest::MakeTempFolder("rw_remove_user");
    {
        CUserList list(dir.wstring());
        for (const wchar_t* name : {L"Ann", L"Bob"}) {
            SUserRecord r;
            r.name = name;
            ASSERT_TRUE(list.SaveUser(r));
        }
        struct SCase { const wchar_t* name; bool removed; size_t left; };
        const SCase cases[] = {{L"bOB", true, 1}, {L"Bob", false, 1}, {L"Nobody", false, 1}, {L"", false, 1}};
        for (const SCase& c : cases) {
            EXPECT_EQ(list.RemoveUser(c.name), c.removed) << qelcore::WideToUtf8(c.name);
            EXPECT_EQ(list.Count(), c.left);
        }
        SUserRecord found;
        EXPECT_EQ(list.Find(L"Bob", found), -1);
    }   // the list writes every listed user as it goes
    EXPECT_FALSE(fs::exists(dir / "Users" / "Bob.dat"));
    EXPECT_TRUE(fs::exists(dir / "Users" / "Ann.dat"));
    // A file whose user was never listed still goes.
    CUserList fresh(dir.wstring());
    EXPECT_TRUE(fresh.RemoveUser(L"ann"));
    EXPECT_FALSE(fs::exists(dir / "Users" / "Ann.dat"));
    fs::remove_all(dir);
}

} // namespace
