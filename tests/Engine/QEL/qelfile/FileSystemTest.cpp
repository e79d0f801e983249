// SPDX-License-Identifier: GPL-3.0-or-later
// Resolve order of the file system: as given, then packs, then the kind's
// search paths in insertion order.
#include <gtest/gtest.h>

#include "TempTree.h"
#include "qelcore/Path.h"
#include "qelfile/FileSystem.h"

namespace {

using namespace qelfile;
namespace fs = std::filesystem;

class FileSystemTree : public ::testing::Test {
protected:
    void SetUp() override {
        qelcore::InvalidatePathCache();
        tree.Write("pack1/tex.png", "pack");
        tree.Write("Textures/tex.png", "textures");
        tree.Write("Textures/only.png", "only");
        tree.Write("Textures/Sub/Deep.png", "deep");
        tree.Write("Textures2/only.png", "second");
        tree.Write("Models/m.qelm", "model");
        ASSERT_GE(files.InsertPath(W("Textures"), PATH_TEXTURES), 0);
        ASSERT_GE(files.InsertPath(W("Textures2"), PATH_TEXTURES), 0);
        ASSERT_GE(files.InsertPath(W("Models"), PATH_MODELS | PATH_ANIMATIONS), 0);
        ASSERT_GE(files.InsertPack(W("pack1")), 0);
    }
    std::wstring W(const std::string& relative) const { return (tree.Root() / relative).wstring(); }
    std::string Read(std::wstring_view name, unsigned kinds) const {
        std::string bytes;
        return files.ReadAll(name, kinds, bytes) ? bytes : "<none>";
    }
    coretest::TempTree tree;
    CFileSystem files;
};

TEST_F(FileSystemTree, PackComesBeforeSearchPaths) {
    EXPECT_EQ(Read(L"tex.png", PATH_TEXTURES), "pack");
    EXPECT_EQ(files.Resolve(L"tex.png", PATH_TEXTURES), tree.Root() / "pack1/tex.png");
}

TEST_F(FileSystemTree, SearchPathsServeTheirKindsInInsertionOrder) {
    EXPECT_EQ(Read(L"only.png", PATH_TEXTURES), "only");
    EXPECT_EQ(Read(L"only.png", PATH_MODELS), "<none>");
    EXPECT_EQ(Read(L"only.png", PATH_MODELS | PATH_TEXTURES), "only");
    EXPECT_EQ(Read(L"m.qelm", PATH_ANIMATIONS), "model");
    EXPECT_EQ(Read(L"m.qelm", PATH_TEXTURES), "<none>");
    EXPECT_EQ(Read(L"m.qelm", 0), "<none>");
    EXPECT_EQ(files.GetPaths(PATH_TEXTURES), (std::vector<std::wstring>{W("Textures"), W("Textures2")}));
    EXPECT_EQ(files.GetPaths(PATH_ANIMATIONS), (std::vector<std::wstring>{W("Models")}));
}

TEST_F(FileSystemTree, NamesResolveWithBackslashesAndAnyCase) {
    EXPECT_EQ(Read(L"M.QELM", PATH_MODELS), "model");
    EXPECT_EQ(Read(L"sub\\DEEP.png", PATH_TEXTURES), "deep");
    EXPECT_TRUE(files.Exists(L"Sub\\deep.PNG", PATH_TEXTURES));
    EXPECT_FALSE(files.Exists(L"Sub\\nope.png", PATH_TEXTURES));
}

TEST_F(FileSystemTree, PathAsGivenComesFirst) {
    coretest::ScopedCwd cwd(tree.Root());
    tree.Write("tex.png", "cwd");
    EXPECT_EQ(Read(L"tex.png", PATH_TEXTURES), "cwd");
    EXPECT_EQ(Read(L"textures2\\ONLY.png", PATH_TEXTURES), "second");
    EXPECT_EQ(Read(W("Textures2/only.png"), 0), "second");
    // An absolute path is only itself: it is never looked for inside the packs.
    EXPECT_EQ(Read(L"/tex.png", PATH_TEXTURES), "<none>");
}

TEST_F(FileSystemTree, FoldersGivenAsTheConfigWritesThem) {
    coretest::ScopedCwd cwd(tree.Root());
    EXPECT_GE(files.InsertPath(L"TEXTURES2\\", PATH_VIDEOS), 0);
    EXPECT_EQ(Read(L"ONLY.PNG", PATH_VIDEOS), "second");
    EXPECT_GE(files.InsertPack(L"Pack1"), 0);
}

TEST_F(FileSystemTree, MissingFoldersReportButStay) {
    EXPECT_LT(files.InsertPath(W("Later"), PATH_XML), 0);
    EXPECT_LT(files.InsertPack(W("LaterPack")), 0);
    EXPECT_EQ(files.GetPaths(PATH_XML), (std::vector<std::wstring>{W("Later")}));
    EXPECT_EQ(files.GetPacks().back(), W("LaterPack"));
    tree.Write("Later/cfg.xml", "late");
    EXPECT_EQ(Read(L"cfg.xml", PATH_XML), "late");
}

TEST_F(FileSystemTree, FoldersAreNotReadAsFiles) {
    std::string bytes = "untouched";
    EXPECT_FALSE(files.ReadAll(L"Sub", PATH_TEXTURES, bytes));
    EXPECT_EQ(bytes, "untouched");
}

TEST_F(FileSystemTree, ReleaseForgetsPathsAndPacks) {
    files.Release();
    EXPECT_TRUE(files.GetPacks().empty());
    EXPECT_TRUE(files.GetPaths(PATH_TEXTURES).empty());
    EXPECT_EQ(Read(L"tex.png", PATH_TEXTURES), "<none>");
}

} // namespace

namespace {

// A load answers every name as the file system does without one.
TEST_F(FileSystemTree, LoadResolvesAsWithoutLoad) {
    coretest::ScopedCwd cwd(tree.Root());
    tree.Write("tex.png", "cwd");
    struct Case { std::wstring name; unsigned kinds; };
    const std::vector<Case> cases = {
        {L"tex.png", PATH_TEXTURES},        {L"TEX.PNG", PATH_TEXTURES},     {L"only.png", PATH_TEXTURES},
        {L"only.png", PATH_MODELS},         {L"M.QELM", PATH_MODELS},         {L"sub\\DEEP.png", PATH_TEXTURES},
        {L"Sub\\nope.png", PATH_TEXTURES},  {L"textures2\\ONLY.png", 0},      {L"/tex.png", PATH_TEXTURES},
        {L"nothing.png", PATH_TEXTURES},    {L".\\tex.png", PATH_TEXTURES},   {W("Textures2/only.png"), 0},
    };
    std::vector<fs::path> plain;
    for (const Case& c : cases) plain.push_back(files.Resolve(c.name, c.kinds));
    CFileSystem::CLoadScope load(&files);
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < cases.size(); ++i)
            EXPECT_EQ(files.Resolve(cases[i].name, cases[i].kinds), plain[i]) << "case " << i << " pass " << pass;
}

TEST_F(FileSystemTree, LoadRemembersWhatItFoundUntilItEnds) {
    fs::path found;
    {
        CFileSystem::CLoadScope load(&files);
        found = files.Resolve(L"only.png", PATH_TEXTURES);
        ASSERT_EQ(found, tree.Root() / "Textures/only.png");
        fs::remove(found);
        EXPECT_EQ(files.Resolve(L"only.png", PATH_TEXTURES), found);   // read once per load
    }
    EXPECT_EQ(files.Resolve(L"only.png", PATH_TEXTURES), tree.Root() / "Textures2/only.png");
}

// Misses are never kept: a file that appears is found, in a load and after it,
// also where an earlier lookup already listed its folder.
TEST_F(FileSystemTree, FileThatAppearsLaterIsFound) {
    EXPECT_EQ(Read(L"late.png", PATH_TEXTURES), "<none>");
    tree.Write("Textures2/late.png", "late");
    EXPECT_EQ(Read(L"LATE.png", PATH_TEXTURES), "late");
    {
        CFileSystem::CLoadScope load(&files);
        EXPECT_EQ(Read(L"later.png", PATH_TEXTURES), "<none>");
        tree.Write("Textures/later.png", "later");
        EXPECT_EQ(Read(L"later.png", PATH_TEXTURES), "later");
    }
    tree.Write("pack1/later.png", "pack");
    EXPECT_EQ(Read(L"later.png", PATH_TEXTURES), "pack");
}

TEST_F(FileSystemTree, LoadsNestAndAreNumbered) {
    EXPECT_FALSE(files.Loading());
    files.BeginLoad();
    const unsigned first = files.LoadNumber();
    files.BeginLoad();
    EXPECT_EQ(files.LoadNumber(), first);
    files.EndLoad();
    EXPECT_TRUE(files.Loading());
    files.EndLoad();
    EXPECT_FALSE(files.Loading());
    CFileSystem other;
    CFileSystem::CLoadScope load(&other);
    EXPECT_NE(other.LoadNumber(), first);
}

// A load reads each file once: the bytes read first are answered again until
// the load ends, also when the file changes meanwhile.
TEST_F(FileSystemTree, LoadReadsEachFileOnce) {
    {
        CFileSystem::CLoadScope load(&files);
        EXPECT_EQ(Read(L"only.png", PATH_TEXTURES), "only");
        tree.Write("Textures/only.png", "changed");
        EXPECT_EQ(Read(L"ONLY.png", PATH_TEXTURES), "only");
        EXPECT_EQ(Read(L"nothing.png", PATH_TEXTURES), "<none>");
    }
    EXPECT_EQ(Read(L"only.png", PATH_TEXTURES), "changed");
}

// A name no listing of the load holds is looked for again only in the folders
// that changed since they were listed: a file made meanwhile, deep below a
// search folder or in a pack, is found all the same.
TEST_F(FileSystemTree, LoadFindsFilesMadeBelowFoldersItHadListed) {
    CFileSystem::CLoadScope load(&files);
    EXPECT_EQ(Read(L"Deeper\\Sub\\nothing.png", PATH_TEXTURES), "<none>");
    EXPECT_EQ(Read(L"Deeper\\Sub\\nothing.png", PATH_TEXTURES), "<none>");
    tree.Write("Textures2/Deeper/Sub/nothing.png", "made");
    EXPECT_EQ(Read(L"Deeper\\Sub\\nothing.png", PATH_TEXTURES), "made");
    tree.Write("pack1/made.png", "in the pack");
    EXPECT_EQ(Read(L"made.png", PATH_TEXTURES), "in the pack");
}

// Optional files: in a load the load's listings answer, down to the file's
// own folder, without a look at the disk; outside a load, the disk.
TEST_F(FileSystemTree, MayExistAnswersFromTheLoadsListings) {
    coretest::ScopedCwd cwd(tree.Root());
    tree.Write("tex.png", "cwd");
    struct Case { std::wstring name; unsigned kinds; bool exists; };
    const std::vector<Case> cases = {
        {L"tex.png", PATH_TEXTURES, true},           {L"TEX.PNG", PATH_TEXTURES, true},
        {L"only.png", PATH_TEXTURES, true},          {L"only.png", PATH_MODELS, false},
        {L"Sub\\DEEP.png", PATH_TEXTURES, true},     {L"Sub\\deeper.png", PATH_TEXTURES, false},
        {L"Textures\\Sub\\Deep.png", 0, true},       {L"Textures\\Sub\\nope.png", 0, false},
        {L"Textures\\Nope\\Deep.png", 0, false},     {L"nothing.png", PATH_TEXTURES, false},
        {L"M.QELM", PATH_MODELS, true},              {L"pack1\\tex.png", 0, true},
        {L"tex.png\\inside.png", PATH_TEXTURES, false}, {L"", PATH_TEXTURES, false},
    };
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(files.MayExist(cases[i].name, cases[i].kinds), cases[i].exists) << "case " << i;
    {
        CFileSystem::CLoadScope load(&files);
        for (int pass = 0; pass < 2; ++pass)
            for (size_t i = 0; i < cases.size(); ++i)
                EXPECT_EQ(files.MayExist(cases[i].name, cases[i].kinds), cases[i].exists)
                    << "case " << i << " pass " << pass << " in a load";
        // Made after its folder was listed: the listing answers (no look at the disk)...
        tree.Write("Textures/Sub/late.png", "late");
        EXPECT_FALSE(files.MayExist(L"Sub\\late.png", PATH_TEXTURES));
        // ...while a read looks again where the folder changed since it was listed.
        EXPECT_EQ(Read(L"Sub\\late.png", PATH_TEXTURES), "late");
        EXPECT_TRUE(files.MayExist(L"Sub\\late.png", PATH_TEXTURES));
        tree.Write("Textures/Sub/later.png", "later");
    }
    EXPECT_TRUE(files.MayExist(L"Sub\\later.png", PATH_TEXTURES));
}

} // namespace
