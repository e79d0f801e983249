// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the save fixtures of tests/data/saves with the game's own writers:
// saves, profiles and game.ini as today's code makes them. Run by hand only,
// when the files are meant to change; the test SaveCompatibility reads them
// back and wants the same bytes written again.
//
//   make_save_fixtures <tree root>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "PlayRun.h"
#include "UserList.h"
#include "WayGraph.h"
#include "e2e/FirstDayScript.h"
#include "Source/Velmo/Game/Character/ScrambledCharacter.h"
#include "qelcore/Path.h"
#include "qelcore/Random.h"
#include "qelcore/StringUtil.h"

namespace fs = std::filesystem;

namespace {

bool Fail(const std::string& what) {
    std::fprintf(stderr, "make_save_fixtures: %s\n", what.c_str());
    return false;
}

bool Save(CPersonage& p, const fs::path& file) {
    if (p.SaveToFile(qelcore::ToWide(file)) != 1) return Fail("cannot write " + file.string());
    std::printf("%s\n", file.string().c_str());
    return true;
}

// A character as the game starts it.
bool NewCharacter(const fs::path& out) {
    qel::SRand(1);
    CPersonage p(nullptr, nullptr);
    return Save(p, out / "new-character.vlm");
}

bool Scrambled(const fs::path& out) {
    qel::SRand(77);
    CPersonage p(nullptr, nullptr);
    rwtest::ScrambleCharacter(p);
    return Save(p, out / "scrambled.vlm");
}

// Half a second into a walk from the station across the city: the path goes into the file.
bool Walking(const fs::path& out) {
    qel::SRand(2);
    CPersonage p(nullptr, nullptr);
    constexpr int kResetPoint = 0;
    if (p.WalkToWayPoint(kResetPoint) != 1) return Fail("no walk to way point 0");
    for (int frame = 0; frame < 30; ++frame) p.UpdateWalk(1.0f / 60.0f, 0);
    if (p.Path().size() < 2) return Fail("the walk ended too soon");
    return Save(p, out / "walking.vlm");
}

// A save the fuzzer made, as a load repairs it and a save writes it.
bool RepairedSave(const fs::path& in, const fs::path& out, int wayPoints) {
    CPersonage p(nullptr, nullptr);
    if (p.LoadFromFile(qelcore::ToWide(in), wayPoints) != 1) return Fail("cannot load " + in.string());
    return Save(p, out / in.filename());
}

// A profile the fuzzer made, as the game reads it and writes it back (its name cleaned).
bool RepairedProfile(const fs::path& in, const fs::path& out) {
    SUserRecord record;
    if (!LoadUserFile(qelcore::ToWide(in), record)) return Fail("cannot load " + in.string());
    const fs::path scratch = fs::temp_directory_path() / "rw_save_fixtures";
    std::error_code ec;
    fs::remove_all(scratch, ec);
    {
        CUserList writer(qelcore::ToWide(scratch));
        if (!writer.WriteUserFile(record)) return Fail("cannot write the profile of " + in.string());
    }
    for (const auto& written : fs::directory_iterator(scratch / "Users")) {
        fs::copy_file(written.path(), out / in.filename(), fs::copy_options::overwrite_existing, ec);
        if (ec) return Fail("cannot copy " + written.path().string());
    }
    fs::remove_all(scratch, ec);
    std::printf("%s\n", (out / in.filename()).string().c_str());
    return true;
}

// A new user's first days played on the built game, saved on the way to the
// main menu: her save, her profile and game.ini as a user folder.
bool FirstDays(const fs::path& out) {
    rwtest::CPlayRun run;
    if (run.Run(rwtest::FirstDayScript(false), rwtest::FirstDayOptions()) != 0)
        return Fail("the first day's play failed: " + run.Describe());
    const fs::path folder = out / "first-day";
    std::error_code ec;
    fs::remove_all(folder, ec);
    for (const char* file : {"VelmoSaves/Ann.vlm", "Users/Ann.dat", "game.ini"}) {
        fs::create_directories((folder / file).parent_path(), ec);
        fs::copy_file(run.Folder() / file, folder / file, ec);
        if (ec) return Fail(std::string("the play left no ") + file);
        std::printf("%s\n", (folder / file).string().c_str());
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_save_fixtures <tree root>\n");
        return 2;
    }
    const fs::path root = fs::absolute(argv[1]);
    const fs::path out = root / "tests/data/saves";
    const fs::path fuzzed = root / "tests/data/fuzz-regressions";
    std::error_code ec;
    fs::create_directories(out, ec);

    CWayGraph graph;
    if (!graph.Load(qelcore::ToWide(root / "DataLoc/Maps/city.map"), 0, nullptr)) return Fail("no city map"), 1;
    g_pWayGraph = &graph;

    const bool ok = NewCharacter(out) && Scrambled(out) && Walking(out) &&
                    RepairedSave(fuzzed / "save/bank-not-numbers.vlm", out, graph.Count()) &&
                    RepairedProfile(fuzzed / "profile/climbing-name.dat", out) &&
                    RepairedProfile(fuzzed / "profile/emoji-name.dat", out) && FirstDays(out);
    g_pWayGraph = nullptr;
    return ok ? 0 : 1;
}
