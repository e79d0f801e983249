// SPDX-License-Identifier: GPL-3.0-or-later
// User profiles: the exact file layout, corrupt and truncated files, names
// that must not leave the Users folder, the case policy, the listing order and
// a save that fails half way.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "GameHarness.h"
#include "UserList.h"
#include "UserName.h"
#include "qelcore/Path.h"

namespace fs = std::filesystem;

namespace {

// Fills every field and nested container, so a save exercises each part of the format; the
// round-trip test builds it twice and compares, so for one name it must always give the same
// record.
SUserRecord FullRecord(const std::wstring& name) {
    SUserRecord r;
    r.name = name;
    r.textA = L"first text";
    r.textB = L"second";
    r.optionA = 0;
    r.optionB = 1;
    r.soundVolume = 0.25f;
    r.effectVolume = 0.75f;
    r.musicVolume = 0.125f;
    r.width = 1280; r.height = 1024; r.modeNumber = 3; r.wide = 1; r.fullScreen = 1;
    r.state.title = L"Title";
    r.state.subtitle = L"Sub";
    r.state.stateValue = 7;
    r.state.stateScale = 1.5f;
    r.state.stateCount = 2;
    r.state.counters[L"c"] = {1, 2, {{L"a", 3}}, {{L"b", 4}, {L"bb", 5}}};
    r.state.linkLists[L"links"] = {{L"from", 6, L"to"}, {L"x", 7, L"y"}};
    r.state.seriesLists[L"series"] = {{L"s", 8, 9, {10, 11, 12}, L"tail"}};
    r.state.sections.counts[L"k"] = {L"named", 13};
    r.state.sections.groups[L"g"].counts[L"gk"] = {L"gt", 14};
    r.state.sections.groups[L"g"].maps[L"m"][L"mk"] = {L"mt", 15};
    r.keyedStores[L"store"].SetInt(L"key", L"rec", nullptr, 16);
    r.keyedStores[L"store"].SetFloat(L"own", nullptr, 2.0f);
    r.weightedNames = {{L"w1", 17}, {L"w2", 18}};
    r.namesA = {L"na"};
    r.namesB = {L"nb1", L"nb2"};
    r.extraValue = 19;
    r.nameValues[L"nv"] = 20;
    return r;
}

// Serialises in memory; a failed Save is recorded as a test failure and the caller still gets
// whatever bytes were written.
std::vector<uint8_t> Save(const SUserRecord& r) {
    CBinaryWriter out;
    EXPECT_TRUE(r.Save(out));
    return out.Data();
}

// A missing file leaves the stream failed and yields an empty vector.
std::vector<uint8_t> ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Creates the parent folders first so tests can plant files in Users or Save before any list has
// made them; the bytes go out verbatim, empty or corrupt ones included.
void WriteBytes(const fs::path& p, const std::vector<uint8_t>& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                             static_cast<std::streamsize>(bytes.size()));
}

class UserFiles : public ::testing::Test {
protected:
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir = rwtest::MakeTempFolder("rw_users");
    // Every regular file under the fixture's folder as a sorted relative path, so a test can
    // compare the exact set of files and would also see a stray temporary; directories themselves
    // are left out.
    std::vector<std::string> UserFileNames() const {
        std::vector<std::string> names;
        for (const auto& e : fs::recursive_directory_iterator(dir))
            if (e.is_regular_file()) names.push_back(fs::relative(e.path(), dir).string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

// A record with only a name must serialise to exactly kEmptyProfileBytes, with a fresh record's
// defaults at fixed offsets: optionA 1 at byte 264 and music volume 0.5 at byte 280.
TEST(UserRecord, AnEmptyProfileIs560BytesWithItsFieldsInPlace) {
    SUserRecord r;
    r.name = L"Ann";
    const auto bytes = Save(r);
    ASSERT_EQ(bytes.size(), kEmptyProfileBytes);
    uint32_t optionA = 0;
    float music = 0;
    // memcpy because the byte buffer gives no alignment for a 4-byte read; the value comes out in
    // the host's byte order.
    std::memcpy(&optionA, bytes.data() + 264, 4);
    std::memcpy(&music, bytes.data() + 280, 4);   // sound, effect, then music
    EXPECT_EQ(optionA, 1u);
    EXPECT_EQ(music, 0.5f);
    // The name's first letter is expected at byte 4, followed by a zero byte.
    EXPECT_EQ(bytes[4], 'A');
    EXPECT_EQ(bytes[5], 0);
    // A record without a name writes nothing.
    EXPECT_TRUE(Save(SUserRecord()).empty());
}

// Load must consume every byte, and saving the loaded record must reproduce the input exactly, so
// a field Load skips or Save reorders shows up as a byte mismatch.
TEST(UserRecord, AFullProfileLoadsAndSavesToTheSameBytes) {
    const auto bytes = Save(FullRecord(L"Bea"));
    SUserRecord loaded;
    CBinaryReader in(bytes);
    ASSERT_TRUE(loaded.Load(in));
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_EQ(loaded.state, FullRecord(L"Bea").state);
    EXPECT_EQ(loaded.nameValues.at(L"nv"), 20u);
    EXPECT_EQ(Save(loaded), bytes);
}

TEST(UserRecord, AWriteThatFailsEndsTheSaveWithFalse) {
    // The writer's argument caps its output; each cap below the empty profile's size must make
    // Save return false without writing past it: 0 fails on the first write, 559 only on the last
    // byte.
    for (size_t limit : {0u, 3u, 100u, 559u}) {
        SUserRecord r;
        r.name = L"Gil";
        CBinaryWriter out(limit);
        EXPECT_FALSE(r.Save(out)) << limit;
        EXPECT_LE(out.Data().size(), limit);
    }
    SUserRecord r;
    r.name = L"Gil";
    // A cap equal to the profile's size is enough, so the cap includes its last byte.
    CBinaryWriter exact(kEmptyProfileBytes);
    EXPECT_TRUE(r.Save(exact));
}

TEST(UserRecord, EveryTruncationAndAnotherVersionAreRejected) {
    auto bytes = Save(FullRecord(L"Cid"));
    // Every proper prefix, from zero bytes to one short of the whole save, must fail to load.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        SUserRecord r;
        CBinaryReader in(bytes.data(), cut);
        EXPECT_FALSE(r.Load(in)) << "cut at " << cut;
    }
    // Only the first byte changes, which the test name calls another version; Load must refuse it
    // although the rest is intact.
    bytes[0] = 1;
    SUserRecord r;
    CBinaryReader in(bytes);
    EXPECT_FALSE(r.Load(in));
}

TEST(UserRecord, AHugeCountAnywhereIsRejectedAtOnce) {
    SUserRecord empty;
    empty.name = L"Dee";
    const auto base = Save(empty);
    // The count fields of an all-empty profile (552 is the extra value).
    for (size_t at : {516u, 520u, 524u, 528u, 532u, 536u, 540u, 544u, 548u, 556u}) {
        for (uint32_t count : {0x7FFFFFFFu, 0xFFFFFFFFu, 2u}) {
            auto bytes = base;
            std::memcpy(bytes.data() + at, &count, 4);
            SUserRecord r;
            CBinaryReader in(bytes);
            EXPECT_FALSE(r.Load(in)) << "count " << count << " at " << at;
        }
    }
}

TEST_F(UserFiles, NamesNeverNameAFileOutsideUsers) {
    // Each pair is a typed name and what CleanUserName must leave of it; a save must succeed
    // exactly when something is left.
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"../evil", L"evil"},          {L"a/b\\c", L"abc"},     {L"..\\..\\up", L"up"},
        {L"  Ann. ", L"Ann"},           {L"a..b", L"a.b"},       {L"tab\tname", L"tabname"},
        {L"con:x*?<>|\"", L"conx"},     {L"..", L""},            {L" . / ", L""},
        // Format characters: a right-to-left override and a zero-width space before "fdp.exe", a soft hyphen,
        // a byte order mark and a tag character; nothing but them is nothing.
        {L"\u202E\u200Bfdp.exe", L"fdp.exe"},     {L"An\u00ADn\uFEFF", L"Ann"},   {L"Bo\U000E0041b", L"Bob"},
        {L"\u2066\u200D\u2069", L""},
    };
    CUserList list(dir.wstring());
    for (const auto& [typed, stored] : cases) {
        EXPECT_EQ(CleanUserName(typed), stored);
        SUserRecord r;
        r.name = typed;
        EXPECT_EQ(list.SaveUser(r), !stored.empty());
    }
    // rfind with position 0 is a prefix test: every file anywhere under the folder must lie inside
    // Users/.
    for (const std::string& file : UserFileNames())
        EXPECT_EQ(file.rfind("Users/", 0), 0u) << file;
    EXPECT_TRUE(fs::exists(dir / "Users" / "evil.dat"));
    // Of the 13 names, three clean to nothing and are refused, and two clean to Ann, which is one
    // user, so nine remain.
    EXPECT_EQ(list.Count(), 9u);
}

TEST_F(UserFiles, ALongNameIsCutTo29CharactersInTheFileAndItsName) {
    // Forty characters typed; both the stored name and the file name keep 29.
    const std::wstring typed(40, L'z');
    {
        CUserList list(dir.wstring());
        SUserRecord r;
        r.name = typed;
        ASSERT_TRUE(list.SaveUser(r));
        r.soundVolume = 0.1f;
        // Same name again: the existing user's file is rewritten, and the reload below confirms
        // the new volume.
        ASSERT_TRUE(list.SaveUser(r));   // the same user, not a second file
    }
    EXPECT_EQ(UserFileNames(), std::vector<std::string>{"Users/" + std::string(29, 'z') + ".dat"});
    CUserList list(dir.wstring());
    list.LoadAll();
    ASSERT_EQ(list.Count(), 1u);
    SUserRecord back;
    ASSERT_TRUE(list.GetAt(0, back));
    EXPECT_EQ(back.name, std::wstring(29, L'z'));
    EXPECT_EQ(back.soundVolume, 0.1f);
}

// Names equal but for case are one user: the later spelling replaces the earlier in its slot and
// in its file name, so Ann.dat is gone and Bob keeps index 1.
TEST_F(UserFiles, ANameDifferingInCaseIsTheSameUserAndKeepsOneFile) {
    CUserList list(dir.wstring());
    for (const wchar_t* name : {L"Ann", L"Bob", L"ANN"}) {
        SUserRecord r = FullRecord(name);
        ASSERT_TRUE(list.SaveUser(r));
    }
    SUserRecord at0;
    ASSERT_TRUE(list.GetAt(0, at0));
    EXPECT_EQ(at0.name, L"ANN");   // replaced in place
    EXPECT_EQ(list.Find(L"bob", at0), 1);
    EXPECT_EQ(UserFileNames(), (std::vector<std::string>{"Users/ANN.dat", "Users/Bob.dat"}));
    CUserList again(dir.wstring());
    again.LoadAll();
    EXPECT_EQ(again.Count(), 2u);
}

// Files are planted directly; the four-byte file, the empty one and a folder named like a profile
// are all skipped, and the order ignores case: Anna, bert, carl.
TEST_F(UserFiles, TheListingIsSortedIgnoringCaseAndSkipsBadFiles) {
    for (const wchar_t* name : {L"carl", L"Anna", L"bert"}) {
        SUserRecord r;
        r.name = name;
        WriteBytes(dir / "Users" / (qelcore::FromWide(name).string() + ".dat"), Save(r));
    }
    WriteBytes(dir / "Users" / "broken.dat", {1, 0, 0, 0});
    WriteBytes(dir / "Users" / "empty.dat", {});
    fs::create_directories(dir / "Users" / "folder.dat");
    CUserList list(dir.wstring());
    list.LoadAll();
    ASSERT_EQ(list.Count(), 3u);
    std::vector<std::wstring> order;
    for (int i = 0; i < 3; ++i) {
        SUserRecord r;
        list.GetAt(i, r);
        order.push_back(r.name);
    }
    EXPECT_EQ(order, (std::vector<std::wstring>{L"Anna", L"bert", L"carl"}));
    SUserRecord none;
    // Both an index one past the end and a negative one must return false instead of reading
    // outside the list.
    EXPECT_FALSE(list.GetAt(3, none));
    EXPECT_FALSE(list.GetAt(-1, none));

    // Two files of one name in different case are one user: the first listed.
    for (const wchar_t* name : {L"dora", L"DORA"}) {
        SUserRecord r = FullRecord(name);
        WriteBytes(dir / "Users" / (qelcore::FromWide(name).string() + ".dat"), Save(r));
    }
    list.LoadAll();
    ASSERT_EQ(list.Count(), 4u);
    SUserRecord dora;
    EXPECT_EQ(list.Find(L"Dora", dora), 3);
    EXPECT_EQ(dora.name, L"DORA");
    EXPECT_FALSE(list.GetAt(-1, none));
}

// LoadAll on a fresh folder creates Users even with nothing to list.
TEST_F(UserFiles, LoadAllCreatesUsersAndANewUserDeletesItsOldSave) {
    {
        CUserList list(dir.wstring());
        list.LoadAll();
        EXPECT_TRUE(fs::is_directory(dir / "Users"));
        EXPECT_EQ(list.Count(), 0u);
    }
    WriteBytes(dir / "Save" / "Eve.sav", {1, 2, 3});
    WriteBytes(dir / "Save" / "Other.sav", {1, 2, 3});
    CUserList list(dir.wstring());
    SUserRecord r;
    r.name = L"Eve";
    // Saving a name not yet listed deletes that name's old save under Save and leaves other saves
    // alone; the second SaveUser of Eve is an update and keeps the newly planted save.
    ASSERT_TRUE(list.SaveUser(r));
    EXPECT_FALSE(fs::exists(dir / "Save" / "Eve.sav"));
    EXPECT_TRUE(fs::exists(dir / "Save" / "Other.sav"));
    WriteBytes(dir / "Save" / "Eve.sav", {1});
    ASSERT_TRUE(list.SaveUser(r));   // an update is no new user
    EXPECT_TRUE(fs::exists(dir / "Save" / "Eve.sav"));
}

// Checks that a rewrite cut short leaves the old file byte for byte and no temporary beside it.
TEST_F(UserFiles, ASaveThatFailsHalfWayLeavesThePreviousFileWhole) {
    CUserList list(dir.wstring());
    ASSERT_TRUE(list.SaveUser(FullRecord(L"Fay")));
    const auto before = ReadBytes(dir / "Users" / "Fay.dat");
    // The old file must already exceed the child's 300-byte limit, so any partial overwrite would
    // show as changed bytes.
    ASSERT_GT(before.size(), 600u);

    // A child process whose files may not grow past 300 bytes: the write is cut short.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of killing the
        // child, so WriteUserFile gets to report it.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{300, 300};
        setrlimit(RLIMIT_FSIZE, &limit);
        CUserList inChild(dir.wstring());
        SUserRecord r = FullRecord(L"Fay");
        // Fifty longer strings make the new record certain to pass the 300-byte limit.
        r.namesA.assign(50, L"longer than before");
        const bool saved = inChild.WriteUserFile(r);
        // _exit ends the child without returning into the test, so its TearDown does not delete
        // the folder the parent still inspects; exit code 0 means the save reported failure.
        _exit(saved ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the short write was reported as success";
    EXPECT_EQ(ReadBytes(dir / "Users" / "Fay.dat"), before);
    EXPECT_EQ(UserFileNames(), std::vector<std::string>{"Users/Fay.dat"});   // no temporary left
}

} // namespace
