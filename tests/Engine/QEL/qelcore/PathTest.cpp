// SPDX-License-Identifier: GPL-3.0-or-later
// Game paths with backslashes and wrong letter case resolve on Linux; files are
// replaced atomically.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <vector>
#include "TempTree.h"
#include "qelcore/Log.h"
#include "qelcore/Path.h"

namespace {

using namespace qelcore;
namespace fs = std::filesystem;

TEST(Path, NormalizeTurnsBackslashesIntoSlashes) {
    struct Case { const wchar_t* in; const char* want; };
    const Case cases[] = {{L"Data\\Velmo\\XMLs\\a.xml", "Data/Velmo/XMLs/a.xml"},
                          {L"DataLoc\\\\config.xml", "DataLoc/config.xml"},
                          {L"\\VelmoSaves\\", "/VelmoSaves"},
                          {L"a/b\\c//d", "a/b/c/d"},
                          {L"\\", "/"},
                          {L"", ""}};
    for (const Case& c : cases) EXPECT_EQ(NormalizePath(c.in).string(), c.want) << c.in;
    EXPECT_EQ(ToWide(FromWide(L"\u0416/\U0001F600.txt")), L"\u0416/\U0001F600.txt");
}

class PathTree : public ::testing::Test {
protected:
    void SetUp() override {
        InvalidatePathCache();
        items = tree.Write("Data/Velmo/XMLs/Items.xml", "<Items/>");
        tree.Write("DataLoc/config.xml", "<Config/>");
    }
    coretest::TempTree tree;
    fs::path items;
};

TEST_F(PathTree, ExactPathResolvesToItselfWithoutLogging) {
    const std::wstring given = tree.RootW() + L"/Data/Velmo/XMLs/Items.xml";
    const size_t before = GetLogEntries().size();
    EXPECT_EQ(ResolvePath(given), items);
    EXPECT_EQ(GetLogEntries().size(), before);
}

TEST_F(PathTree, BackslashesAndWrongCaseFindTheFile) {
    const std::wstring given = tree.RootW() + L"\\data\\VELMO\\xmls\\items.XML";
    EXPECT_EQ(ResolvePath(given), items);
    EXPECT_TRUE(LogHasText(L"Case-folded path: " + given + L" -> " + ToWide(items)));
    EXPECT_TRUE(ResolvePath(tree.RootW() + L"\\data\\velmo\\missing.xml").empty());
    EXPECT_TRUE(ResolvePath(tree.RootW() + L"\\nothing\\items.xml").empty());
}

TEST_F(PathTree, FoldIsLoggedOncePerPath) {
    const std::wstring given = tree.RootW() + L"/DATALOC/Config.XML";
    auto count = [&] {
        size_t n = 0;
        for (const auto& e : GetLogEntries()) n += e.text.find(L"Case-folded path: " + given) == 0;
        return n;
    };
    const size_t before = count();
    ResolvePath(given);
    ResolvePath(given);
    EXPECT_EQ(count(), before + 1);
}

TEST_F(PathTree, RelativePathsResolveFromTheWorkingFolder) {
    coretest::ScopedCwd cwd(tree.Root());
    EXPECT_EQ(ResolvePath(L"dataloc\\CONFIG.xml"), fs::path("DataLoc/config.xml"));
    EXPECT_EQ(ResolvePath(L"DataLoc\\config.xml"), fs::path("DataLoc/config.xml"));
}

// The harness runs the game in a new working folder per test: relative results
// and their log lines belong to the folder they were made in.
TEST_F(PathTree, ChangingTheWorkingFolderStartsAfresh) {
    coretest::TempTree other;
    other.Write("DATALOC/Config.xml", "<Config/>");
    const std::wstring given = L"dataloc\\config.xml";
    auto logged = [&] {
        size_t n = 0;
        for (const auto& e : GetLogEntries()) n += e.text.find(L"Case-folded path: " + given + L" -> ") == 0;
        return n;
    };
    const size_t before = logged();
    {
        coretest::ScopedCwd cwd(tree.Root());
        EXPECT_EQ(ResolvePath(given), fs::path("DataLoc/config.xml"));
    }
    {
        coretest::ScopedCwd cwd(other.Root());
        EXPECT_EQ(ResolvePath(given), fs::path("DATALOC/Config.xml"));
    }
    EXPECT_EQ(logged(), before + 2);
}

TEST_F(PathTree, FilesAddedAfterAListingAreFound) {
    const std::wstring folder = tree.RootW() + L"\\DATA\\velmo\\XMLS\\";
    ASSERT_FALSE(ResolvePath(folder + L"items.xml").empty());   // the folder is listed now
    const fs::path added = tree.Write("Data/Velmo/XMLs/NewOne.xml", "<N/>");
    EXPECT_EQ(ResolvePath(folder + L"newone.XML"), added);
    fs::remove(added);
    EXPECT_TRUE(ResolvePath(folder + L"newone.XML").empty());
}

// Misses are remembered, but never past a change of their folder: not when the
// file appears at once (within the same tick of the file clock), nor in a
// subfolder that appears, nor in another working folder.
TEST_F(PathTree, RememberedMissesGiveWayToFilesThatAppear) {
    const std::wstring folder = tree.RootW() + L"\\Data\\Velmo\\XMLs\\";
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(ResolvePath(folder + L"LATER.xml").empty());
    const fs::path later = tree.Write("Data/Velmo/XMLs/later.xml", "<L/>");
    EXPECT_EQ(ResolvePath(folder + L"LATER.xml"), later);

    ASSERT_TRUE(ResolvePath(tree.RootW() + L"\\Data\\Sub\\deep.xml").empty());
    const fs::path deep = tree.Write("Data/SUB/Deep.xml", "<D/>");
    EXPECT_EQ(ResolvePath(tree.RootW() + L"\\Data\\Sub\\deep.xml"), deep);

    coretest::TempTree other;
    other.Write("Only/Here.txt", "x");
    {
        coretest::ScopedCwd cwd(tree.Root());
        EXPECT_TRUE(ResolvePath(L"only\\here.txt").empty());
    }
    coretest::ScopedCwd cwd(other.Root());
    EXPECT_EQ(ResolvePath(L"only\\here.txt"), fs::path("Only/Here.txt"));
}

// A remembered miss holds only while the listing that showed it stands: a later
// listing of the same folder (its file added since) or of another working
// folder under the same relative name does not carry it over.
TEST_F(PathTree, AMissIsTrustedOnlyByTheListingThatShowedIt) {
    struct SMissRow {
        const char* what;
        bool relative;
    };
    const SMissRow rows[] = {{"the folder listed again for another name after the file came", false},
                             {"another working folder listed for another name", true}};
    // A time well before the listing to come, so that listing counts as current.
    const auto past = fs::file_time_type::clock::now() - std::chrono::seconds(30);
    for (const SMissRow& row : rows) {
        SCOPED_TRACE(row.what);
        InvalidatePathCache();
        coretest::TempTree first, second;
        if (!row.relative) {
            const std::wstring folder = first.RootW() + L"/Late/";
            first.Folder("Late");
            ASSERT_TRUE(ResolvePath(folder + L"file.txt").empty());
            const fs::path file = first.Write("Late/file.txt", "x");
            fs::last_write_time(first.Root() / "Late", past);
            ASSERT_TRUE(ResolvePath(folder + L"other.txt").empty());
            EXPECT_EQ(ResolvePath(folder + L"file.txt"), file);
            continue;
        }
        second.Write("only/here.txt", "x");
        fs::last_write_time(second.Root(), past);
        {
            coretest::ScopedCwd cwd(first.Root());
            ASSERT_TRUE(ResolvePath(L"only/here.txt").empty());
        }
        coretest::ScopedCwd cwd(second.Root());
        ASSERT_TRUE(ResolvePath(L"none/there.txt").empty());
        EXPECT_EQ(ResolvePath(L"only/here.txt"), fs::path("only/here.txt"));
    }
}

TEST_F(PathTree, CaseTwinsResolveTheSameWayEveryTime) {
    tree.Write("Twins/b.txt", "lower");
    tree.Write("Twins/B.txt", "upper");
    const fs::path first = ResolvePath(tree.RootW() + L"/Twins/b.TXT");
    InvalidatePathCache();
    EXPECT_EQ(ResolvePath(tree.RootW() + L"/Twins/b.TXT"), first);
    EXPECT_EQ(first.filename(), "B.txt");
    // A name that exists with its exact case is taken, also below a folded folder.
    EXPECT_EQ(ResolvePath(tree.RootW() + L"/TWINS/b.txt").filename(), "b.txt");
    EXPECT_EQ(ResolvePath(tree.RootW() + L"/twins/B.txt").filename(), "B.txt");
}

TEST_F(PathTree, AtomicWriteReplacesContentAndLeavesNoTemporary) {
    const fs::path target = tree.Root() / "game.ini";
    const std::string longText(4096, 'x');
    ASSERT_TRUE(WriteFileAtomic(target, longText.data(), longText.size()));
    EXPECT_EQ(coretest::ReadText(target), longText);
    ASSERT_TRUE(WriteFileAtomic(target, "[Video]\n", 8));
    EXPECT_EQ(coretest::ReadText(target), "[Video]\n");   // no tail of the longer old file
    ASSERT_TRUE(WriteFileAtomic(target, nullptr, 0));
    EXPECT_EQ(fs::file_size(target), 0u);
    for (const auto& e : fs::directory_iterator(tree.Root()))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

TEST_F(PathTree, FailedAtomicWriteKeepsTheOldFileAndCleansUp) {
    EXPECT_FALSE(WriteFileAtomic(tree.Root() / "no" / "such" / "folder.ini", "x", 1));
    EXPECT_FALSE(fs::exists(tree.Root() / "no"));
    // A folder in the way of the rename: the write fails and its temporary goes.
    const fs::path blocked = tree.Folder("Save");
    EXPECT_FALSE(WriteFileAtomic(blocked, "x", 1));
    EXPECT_TRUE(fs::is_directory(blocked));
    for (const auto& e : fs::directory_iterator(tree.Root()))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
    EXPECT_FALSE(WriteFileAtomic(tree.Root() / "x.ini", nullptr, 5));
    // Every failure says which file and why.
    EXPECT_TRUE(LogHasText(L"Cannot write " + ToWide(tree.Root() / "no/such/folder.ini") +
                           L" (create): No such file or directory"));
    EXPECT_TRUE(LogHasText(L"Cannot write " + ToWide(blocked) + L" (rename): Is a directory"));
}

TEST_F(PathTree, TemporariesOfKilledWritesGoOnTheFoldersNextWrite) {
    const fs::path folder = tree.Folder("Sweep");
    // A process id no process has (above the kernel's largest) and a live one.
    const std::string dead = "game.ini.tmp4999999", live = "game.ini.tmp" + std::to_string(::getppid());
    for (const std::string& name : {dead, live, std::string("notes.tmp"), std::string("x.tmp12a")})
        tree.Write("Sweep/" + name, "left");
    ASSERT_TRUE(WriteFileAtomic(folder / "game.ini", "[Game]\n", 7));
    EXPECT_FALSE(fs::exists(folder / dead));
    EXPECT_TRUE(fs::exists(folder / live)) << "a live writer's file is its own";
    EXPECT_TRUE(fs::exists(folder / "notes.tmp"));
    EXPECT_TRUE(fs::exists(folder / "x.tmp12a"));
    const struct { const char* name; bool stale; } names[] = {
        {"a.vlm.tmp12", true}, {"a.tmp", false}, {".tmp5", false}, {"a.tmp5x", false}, {"a.tmp12345678901", false}};
    for (const auto& n : names) EXPECT_EQ(IsStaleTemporary(n.name), n.stale) << n.name;
}

// Each move keeps every file set aside before: the first free name, never a replace.
TEST_F(PathTree, MoveToFreeNameNeverReplacesWhatWasKeptBefore) {
    const struct { std::vector<const char*> kept; const char* becomes; } cases[] = {
        {{}, "Bob.bad"},
        {{"Bob.bad"}, "Bob.2.bad"},
        {{"Bob.bad", "Bob.2.bad"}, "Bob.3.bad"},
        {{"Bob.2.bad"}, "Bob.bad"},
    };
    for (const auto& c : cases) {
        const fs::path folder = tree.Folder("Aside");
        for (const char* name : c.kept) tree.Write(std::string("Aside/") + name, name);
        tree.Write("Aside/Bob.vlm", "the latest");
        std::error_code ec;
        const fs::path moved = MoveToFreeName(folder / "Bob.vlm", folder / "Bob.bad", ec);
        EXPECT_FALSE(ec) << c.becomes << ": " << ec.message();
        EXPECT_EQ(moved, folder / c.becomes);
        EXPECT_FALSE(fs::exists(folder / "Bob.vlm")) << c.becomes;
        EXPECT_EQ(coretest::ReadText(folder / c.becomes), "the latest");
        for (const char* name : c.kept) EXPECT_EQ(coretest::ReadText(folder / name), name) << c.becomes;
        fs::remove_all(folder);
    }
    // A folder in the file's place moves the same way; a missing one says why.
    tree.Write("Aside/Ann.bad", "kept");
    fs::create_directories(tree.Root() / "Aside" / "Ann.vlm" / "inside");
    std::error_code ec;
    EXPECT_EQ(MoveToFreeName(tree.Root() / "Aside" / "Ann.vlm", tree.Root() / "Aside" / "Ann.bad", ec),
              tree.Root() / "Aside" / "Ann.2.bad");
    EXPECT_TRUE(fs::is_directory(tree.Root() / "Aside" / "Ann.2.bad" / "inside"));
    EXPECT_EQ(coretest::ReadText(tree.Root() / "Aside" / "Ann.bad"), "kept");
    EXPECT_TRUE(MoveToFreeName(tree.Root() / "Aside" / "none", tree.Root() / "Aside" / "none.bad", ec).empty());
    EXPECT_EQ(ec, std::errc::no_such_file_or_directory);
}

TEST(Path, InsideFolderIsJudgedOnTheNormalisedPath) {
    const struct { const char* folder; const char* file; bool inside; } cases[] = {
        {"w/Users", "w/Users/a.dat", true},       {"w/Users", "w/Users/../a.dat", false},
        {"w/Users", "w/Users/./b/../a.dat", true}, {"w/Users", "w/Users", false},
        {"w/Users", "/etc/passwd", false},         {"./w/Users", "w//Users/a.dat", true},
        {"/abs/Users", "/abs/Users/x", true},      {"/abs/Users", "/abs/UsersX/x", false},
        {"w/Users", "w/Users/../../x", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsInsideFolder(c.folder, c.file), c.inside) << c.folder << " " << c.file;
}

} // namespace
