// SPDX-License-Identifier: GPL-3.0-or-later
// How many file calls a load spends on a file it reads: the stats and the
// opens of paths below the test's folder, counted by wrappers of the C
// library's calls that this test program puts in front of them.
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <atomic>
#include <cstdarg>
#include <cstring>
#include <functional>
#include <string>
#include <vector>
#include <gtest/gtest.h>

#include "TempTree.h"
#include "qelcore/Path.h"
#include "qelcore/Xml.h"
#include "qelfile/FileSystem.h"
#include "qelgame/ModelFile.h"
#include "qelgame/SoundList.h"

namespace {

std::atomic<bool> g_counting{false};
std::string g_watched;   // a path below which calls are counted
std::atomic<int> g_stats{0};
std::atomic<int> g_opens{0};
std::vector<std::string> g_listed;   // the folders listed while counting

bool Watched(const char* path) {
    if (!g_counting || !path) return false;
    // Relative paths are relative to the test's folder (the test works in it).
    return path[0] != '/' || std::strncmp(path, g_watched.c_str(), g_watched.size()) == 0;
}

template <typename Fn>
Fn Next(const char* name) {
    return reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

int stat(const char* __restrict file, struct stat* __restrict buf) noexcept {
    using Fn = int (*)(const char*, struct stat*);
    static const Fn real = Next<Fn>("stat");
    if (Watched(file)) ++g_stats;
    return real(file, buf);
}

// The engine's reads call open; fopen and the streams go to the kernel inside the C library, unseen here.
int open(const char* file, int flags, ...) {
    using Fn = int (*)(const char*, int, ...);
    static const Fn real = Next<Fn>("open");
    va_list args;
    va_start(args, flags);
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) mode = static_cast<mode_t>(va_arg(args, int));
    va_end(args);
    if (Watched(file)) ++g_opens;
    return real(file, flags, mode);
}

// Folder listings, wherever they are made (the engine's and the standard library's).
DIR* opendir(const char* name) {
    using Fn = DIR* (*)(const char*);
    static const Fn real = Next<Fn>("opendir");
    if (Watched(name)) g_listed.emplace_back(name);
    return real(name);
}

// The standard library's directory iterator opens the folder first and lists the descriptor.
DIR* fdopendir(int fd) {
    using Fn = DIR* (*)(int);
    static const Fn real = Next<Fn>("fdopendir");
    if (g_counting) g_listed.emplace_back("a folder by its descriptor");
    return real(fd);
}

} // extern "C"

namespace {

using namespace qelfile;

struct SCalls {
    int stats;
    int opens;
};

class FileCalls : public ::testing::Test {
protected:
    void SetUp() override {
        qelcore::InvalidatePathCache();
        qelgame::CModelFile::ClearCache();
        tree.Write("Models/Shop.QELM", "<QELM><Object Name=\"a\"><Quad Width=\"2\" Height=\"2\"/></Object></QELM>");
        tree.Write("Xml/Sub/Card.xml", "<Card Name=\"c\"/>");
        tree.Write("Anim/Menu/Intro.xaf", "frames");
        tree.Write("Sounds/List.xml", "<Sounds><Sound Name=\"a\" File=\"a.wav\"/><Sound Name=\"b\" File=\"b.wav\"/>"
                                      "<Sound Name=\"c\" File=\"c.wav\"/></Sounds>");
        for (const char* sound : {"Sounds/a.wav", "Sounds/b.wav", "Sounds/c.wav"}) tree.Write(sound, "RIFF");
        ASSERT_GE(files.InsertPath(L"Models", PATH_MODELS), 0);
        ASSERT_GE(files.InsertPath(L"Anim", PATH_ANIMATIONS), 0);
        g_watched = tree.Root().native();
    }
    void TearDown() override { g_counting = false; }
    // The calls of one action, after the load has listed its folders (a
    // listing is once per load, not per file).
    SCalls Count(const std::function<void()>& action) {
        g_stats = 0;
        g_opens = 0;
        g_listed.clear();
        g_counting = true;
        action();
        g_counting = false;
        return {g_stats, g_opens};
    }
    coretest::TempTree tree;
    coretest::ScopedCwd cwd{tree.Root()};
    CFileSystem files;
};

// A file a load reads, found where its name says, costs one open and at most
// one stat (the parsed model's cache checks the file's time), never a look
// per layer that passes the path on; a sound list's sounds cost no look each.
TEST_F(FileCalls, AFileReadInALoadIsLookedAtOnce) {
    struct Case {
        const char* what;
        std::function<bool()> read;
        int maxStats;
    };
    const std::vector<Case> cases = {
        {"a model by its bare name",
         [&] { return qelgame::CModelFile::Open(L"Shop.QELM", &files) != nullptr; }, 1},
        {"a document by its path",
         [] {
             std::string text;
             return qelxml::ReadDocumentText(L"Xml\\Sub\\Card.xml", text) && text == "<Card Name=\"c\"/>";
         }, 0},
        {"a file below a search folder",
         [&] {
             std::string bytes;
             return files.ReadAll(L"Menu\\Intro.xaf", PATH_ANIMATIONS, bytes) && bytes == "frames";
         }, 0},
        {"a sound list and the sounds beside it",
         [] {
             std::vector<qelgame::SSoundInfo> sounds;
             return qelgame::ReadSoundList(L"Sounds\\List.xml", sounds) == 3 && !sounds[2].path.empty();
         }, 1},
    };
    for (const Case& c : cases) {
        CFileSystem::CLoadScope load(&files);
        // The load's listings are made by a first lookup of something else.
        EXPECT_FALSE(files.MayExist(L"Menu\\nothing.xaf", PATH_ANIMATIONS | PATH_MODELS));
        bool read = false;
        const SCalls calls = Count([&] { read = c.read(); });
        EXPECT_TRUE(read) << c.what;
        EXPECT_LE(calls.stats, c.maxStats) << c.what;
        EXPECT_EQ(calls.opens, 1) << c.what;
    }
}

// A search folder or a pack named as it is on disk costs one look when it is
// inserted; another letter case and a missing folder are told as before.
TEST_F(FileCalls, AFolderInsertedIsLookedAtOnce) {
    tree.Folder("Packs/Main");
    tree.Folder("Texts/Menu");
    tree.Folder("Fonts");
    struct Case {
        const char* what;
        std::function<int()> insert;
        bool found;
        int maxStats;   // -1: the lookup of another letter case may take more
    };
    const std::vector<Case> cases = {
        {"a pack", [&] { return files.InsertPack(L"Packs\\Main"); }, true, 1},
        {"a search folder below another", [&] { return files.InsertPath(L"Texts\\Menu", PATH_XML); }, true, 1},
        {"a search folder", [&] { return files.InsertPath(L"Fonts", PATH_XML); }, true, 1},
        {"a folder in another letter case", [&] { return files.InsertPath(L"SOUNDS", PATH_SOUNDS); }, true, -1},
        {"a file is no folder", [&] { return files.InsertPath(L"Sounds\\a.wav", PATH_SOUNDS); }, false, -1},
        {"a missing folder", [&] { return files.InsertPath(L"Nowhere", PATH_SOUNDS); }, false, -1},
    };
    for (const Case& c : cases) {
        int index = -1;
        const SCalls calls = Count([&] { index = c.insert(); });
        EXPECT_EQ(index >= 0, c.found) << c.what;
        if (c.maxStats >= 0) {
            EXPECT_LE(calls.stats, c.maxStats) << c.what;
        }
        EXPECT_EQ(calls.opens, 0) << c.what;
    }
}

// A sound list in a load lists its folder through the file system: a folder
// the load's lookups listed is not listed again for the list, and the list's
// listing serves the lookups after it; the sounds found are the same.
TEST_F(FileCalls, ASoundListSharesTheLoadsListingOfItsFolder) {
    ASSERT_GE(files.InsertPath(L"Sounds", PATH_SOUNDS), 0);
    const auto readList = [&] {
        std::vector<qelgame::SSoundInfo> sounds;
        EXPECT_EQ(qelgame::ReadSoundList(L"Sounds\\List.xml", sounds, {}, &files), 3);
        for (const qelgame::SSoundInfo& sound : sounds)
            EXPECT_EQ(sound.path, std::filesystem::path("Sounds") / qelcore::NormalizePath(sound.file));
    };
    const auto lookUp = [&] { EXPECT_FALSE(files.MayExist(L"missing.wav", PATH_SOUNDS)); };
    struct Case {
        const char* what;
        std::function<void()> first, then;
    };
    const std::vector<Case> cases = {
        {"the list after a lookup", lookUp, readList},
        {"a lookup after the list", readList, lookUp},
    };
    for (const Case& c : cases) {
        CFileSystem::CLoadScope load(&files);
        // The working folder is listed by a lookup of another kind.
        EXPECT_FALSE(files.MayExist(L"Menu\\nothing.xaf", PATH_ANIMATIONS));
        c.first();
        Count(c.then);
        EXPECT_TRUE(g_listed.empty()) << c.what << ": listed " << (g_listed.empty() ? "" : g_listed.front());
    }
}

// The short way never changes what is found: a name in another letter case
// still folds to the file, a folder is not read as a file, a missing one fails.
TEST_F(FileCalls, ReadsFindWhatTheLookupFinds) {
    tree.Write("Xml/Lower.xml", "<L/>");
    tree.Folder("Anim/Menu/Folder.xaf");
    struct Case {
        std::wstring name;
        bool found;
    };
    const std::vector<Case> documents = {
        {L"Xml\\Sub\\Card.xml", true}, {L"xml\\SUB\\card.XML", true}, {L"Xml\\lower.xml", true},
        {L"Xml\\Sub", false},          {L"Xml\\Missing.xml", false},
    };
    for (const Case& c : documents) {
        std::string text;
        EXPECT_EQ(qelxml::ReadDocumentText(c.name, text), c.found) << qelcore::NormalizePath(c.name);
    }
    const std::vector<Case> animations = {
        {L"Menu\\Intro.xaf", true}, {L"menu\\INTRO.xaf", true}, {L"Menu\\Folder.xaf", false},
        {L"Menu\\Missing.xaf", false}, {L"Intro.xaf\\Menu", false},
    };
    for (int inLoad = 0; inLoad < 2; ++inLoad) {
        CFileSystem::CLoadScope load(inLoad ? &files : nullptr);
        for (const Case& c : animations) {
            std::string bytes;
            EXPECT_EQ(files.ReadAll(c.name, PATH_ANIMATIONS, bytes), c.found)
                << qelcore::NormalizePath(c.name) << (inLoad ? " in a load" : "");
        }
    }
}

} // namespace
