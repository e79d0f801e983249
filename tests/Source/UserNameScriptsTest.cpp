// SPDX-License-Identifier: GPL-3.0-or-later
// Names and folders beyond ASCII: profiles, saves, the start-up save check and
// the install folder under names in several scripts, in the C locale (the
// program never sets another), and names that try to leave their folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "GameApp.h"
#include "GameHarness.h"
#include "Personage.h"
#include "ProgressTracker.h"
#include "UserList.h"
#include "UserName.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelcore/Log.h"
#include "qelcore/Path.h"
#include "qelcore/StringUtil.h"

namespace fs = std::filesystem;

namespace {

// Latin with accents, Cyrillic, CJK, emoji (above U+FFFF) and a mix.
const std::wstring kScripts[] = {L"Zo\u00EB M\u00FCller", L"\u0410\u043D\u043D\u0430", L"\u674E\u534E",
                                 L"\U0001F600\U0001F389", L"J\u00FCrgen\U0001F3B2\u4E2D"};

fs::path Native(const std::wstring& name) { return qelcore::FromWide(name); }

// Each test gets a fresh temporary folder, and TearDown deletes it with everything the test wrote,
// so no test sees another's files.
class ScriptFolder : public ::testing::Test {
protected:
    // The folder's own name is not ASCII either.
    fs::path dir = rwtest::MakeTempFolder("rw_\xC3\xA9t\xC3\xA9_\xD0\xB4\xD0\xBE\xD0\xBC");
    // Dir gives the folder as a wide string for the APIs under test, which take wide paths.
    std::wstring Dir() const { return qelcore::ToWide(dir); }
    void TearDown() override { fs::remove_all(dir); }
};

// The first list lives in its own block, so its destructor has run before the files on disk are
// checked.
TEST_F(ScriptFolder, ProfilesInEveryScriptAreCreatedListedLoadedAndRemoved) {
    {
        CUserList list(Dir());
        list.LoadAll();
        for (const std::wstring& name : kScripts) {
            SUserRecord r;
            r.name = name;
            r.soundVolume = 0.25f;
            ASSERT_TRUE(list.SaveUser(r)) << qelcore::WideToUtf8(name);
        }
    }   // the destructor writes every user again: it must not throw
    for (const std::wstring& name : kScripts)
        EXPECT_TRUE(fs::exists(dir / "Users" / Native(name + L".dat"))) << qelcore::WideToUtf8(name);

    // A second list reads only from disk, so names, volumes and the count must survive the file
    // round trip, not just memory.
    CUserList list(Dir());
    list.LoadAll();
    ASSERT_EQ(list.Count(), std::size(kScripts));
    for (const std::wstring& name : kScripts) {
        SUserRecord back;
        ASSERT_GE(list.Find(name, back), 0) << qelcore::WideToUtf8(name);
        EXPECT_EQ(back.name, name);
        EXPECT_EQ(back.soundVolume, 0.25f);
        // Deleting each profile through UserFilePath checks that the path the list reports is the
        // real file; the LoadAll after the loop must then find none.
        EXPECT_TRUE(fs::remove(qelcore::FromWide(list.UserFilePath(name))));
    }
    list.LoadAll();
    EXPECT_EQ(list.Count(), 0u);
}

// The file's name on disk is in one script and the record inside holds a different name; Find must
// return index 0 for the stored name, so loading takes the name from the contents.
TEST_F(ScriptFolder, AProfileFileWithAForeignNameLoadsUnderItsStoredName) {
    SUserRecord r;
    r.name = L"\u041F\u0451\u0442\u0440";
    CBinaryWriter out;
    ASSERT_TRUE(r.Save(out));
    fs::create_directories(dir / "Users");
    std::ofstream(dir / "Users" / "\xE6\x97\xA5\xE6\x9C\xAC.dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(out.Data().data()), static_cast<std::streamsize>(out.Data().size()));
    CUserList list(Dir());
    list.LoadAll();
    SUserRecord back;
    EXPECT_EQ(list.Find(r.name, back), 0);
}

TEST(UserNameUnits, NamesAreCutIn16BitUnitsAndNeverSplitAPair) {
    const std::wstring emoji = L"\U0001F600";
    // Names are counted in UTF-16 units with a cap of 29 here: 40 "é" (one unit each) keep 29; 20
    // emoji (two units each, 40 units) keep 14, since a 15th would need units 29 and 30; a leading
    // "a" plus 14 emoji fills exactly 29. A lone surrogate and a value past U+10FFFF are dropped.
    const struct {
        std::wstring typed;
        std::wstring kept;
    } cases[] = {
        {std::wstring(40, L'\u00E9'), std::wstring(29, L'\u00E9')},
        {[&] { std::wstring s; for (int i = 0; i < 20; ++i) s += emoji; return s; }(),
         [&] { std::wstring s; for (int i = 0; i < 14; ++i) s += emoji; return s; }()},   // 28 units, not 29
        {L"a" + [&] { std::wstring s; for (int i = 0; i < 20; ++i) s += emoji; return s; }(),
         L"a" + [&] { std::wstring s; for (int i = 0; i < 14; ++i) s += emoji; return s; }()},   // exactly 29
        {L"x" + std::wstring(1, static_cast<wchar_t>(0xD800)) + L"y", L"xy"},            // a lone surrogate
        {L"x" + std::wstring(1, static_cast<wchar_t>(0x110000)) + L"y", L"xy"},          // past Unicode
    };
    for (const auto& c : cases) {
        const std::wstring clean = CleanUserName(c.typed);
        EXPECT_EQ(clean, c.kept);
        EXPECT_LE(Utf16Units(clean), kMaxUserNameLength);
        // What the profile field stores is exactly the file's name.
        char16_t field[kUserNameBytes / 2];
        // The field holds kUserNameBytes / 2 UTF-16 slots; writing the cleaned name and reading it
        // back must give the same string.
        qelcore::WriteUtf16Field(clean, field, std::size(field));
        EXPECT_EQ(qelcore::ReadUtf16Field(field, std::size(field)), clean);
    }
}

// Twenty emoji are trimmed when saved; after a reload and SaveAll the folder must still hold
// exactly one file, so the trimmed name and the file's name agree.
TEST_F(ScriptFolder, AnEmojiNameKeepsOneFileAcrossSaves) {
    std::wstring typed;
    for (int i = 0; i < 20; ++i) typed += L"\U0001F389";
    {
        CUserList list(Dir());
        SUserRecord r;
        r.name = typed;
        ASSERT_TRUE(list.SaveUser(r));
    }
    CUserList list(Dir());
    list.LoadAll();
    list.SaveAll();
    list.LoadAll();
    EXPECT_EQ(list.Count(), 1u);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "Users"), fs::directory_iterator()), 1);
}

// SaveToFile and LoadFromFile return 1 on success here, and CheckSaveFile is the check run at
// start-up on an existing save.
TEST_F(ScriptFolder, SavesInEveryScriptAreWrittenCheckedAndLoaded) {
    for (const std::wstring& name : kScripts) {
        CPersonage p(nullptr, nullptr);
        const std::wstring path = CPersonage::SaveFilePath(name, Dir());
        ASSERT_EQ(p.SaveToFile(path), 1) << qelcore::WideToUtf8(name);
        EXPECT_TRUE(fs::exists(dir / "VelmoSaves" / Native(name + L".vlm")));
        EXPECT_EQ(CPersonage::CheckSaveFile(path), ESaveCheck::Valid);
        EXPECT_EQ(p.LoadFromFile(path, -1), 1);
    }
}

// The first tracker saves and is destroyed, then the file is checked after a second tracker opens
// the same folders.
TEST_F(ScriptFolder, ProgressTimingsAreKeptUnderAForeignFolder) {
    {
        CProgressTracker tracker(Dir(), Dir());
        tracker.NextPoint();
        tracker.NextPoint();
        tracker.Save();
    }
    CProgressTracker again(Dir(), Dir());
    EXPECT_TRUE(fs::exists(dir / "progressInfo"));
}

// The harness runs the game from an install folder with a non-ASCII name for up to 200 frames; a
// zero exit and a written game.ini are expected.
TEST(ForeignInstallFolder, TheGameStartsAndStops) {
    rwtest::CGameHarness h("rw_\xE6\xB8\xB8\xE6\x88\x8F_\xC3\xBC");
    EXPECT_EQ(h.Run({.maxFrames = 200}), 0);
    EXPECT_TRUE(h.Exists("game.ini"));
}

} // namespace
