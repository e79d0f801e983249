// SPDX-License-Identifier: GPL-3.0-or-later
// Saves the front door cannot use, played on the real program from the start
// to the exit question's Yes, the players' saves kept by the scripted player: every byte a player made is still on disk after
// the quit (where it was, or set aside under a name of its own), nothing new
// is written under the name of a player whose save was not read, and the
// player is told in a message box over the main menu.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "KeptPlayer.h"
#include "PacebookScript.h"
#include "PlayPlayer.h"
#include "PlayRun.h"
#include "Personage.h"
#include "qelcore/StringUtil.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The bytes of every regular file under Users and VelmoSaves, by relative path.
std::map<std::string, std::string> PlayerFiles(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const char* sub : {"Users", "VelmoSaves"}) {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(folder / sub, ec))
            if (entry.is_regular_file() && !entry.is_symlink())
                files[std::string(sub) + "/" + entry.path().filename().string()] = ReadAll(entry.path());
    }
    return files;
}

struct SKeptCase {
    const char* name;
    // After the players are written; Bob is the current player when bobPlays, else Ann.
    std::function<void(const fs::path&)> spoil;
    bool bobPlays;
    // Files whose bytes move to another name during the run (from -> to); every other file stays.
    std::map<std::string, std::string> moves;
    const char* warning;   // the row that tells, with <folder> for the install folder
    const char* playsOn;   // the player the game takes instead, whose save the quit writes again; or none
    bool alone;            // Bob is the only player
};

void ShortenBob(const fs::path& folder) {
    const fs::path bob = folder / "VelmoSaves" / "Bob.vlm";
    fs::resize_file(bob, fs::file_size(bob) - 1);
}

// What an earlier refusal left: Bob's level-3 save (another than the one he plays) and profile kept aside.
void KeepBobAside(const fs::path& folder) {
    fs::copy_file(rwtest::KeptSave("level03.vlm"), folder / "VelmoSaves" / "Bob.bad");
    fs::copy_file(folder / "Users" / "Bob.dat", folder / "Users" / "Bob.bad");
    ShortenBob(folder);
}

// Ann's save replaced by something that is no file to read.
void AnnSaveIs(const fs::path& folder, const std::function<void(const fs::path&)>& make) {
    const fs::path ann = folder / "VelmoSaves" / "Ann.vlm";
    fs::remove(ann);
    make(ann);
}

const SKeptCase kCases[] = {
    {"the current player's save refused", ShortenBob, true,
     {{"VelmoSaves/Bob.vlm", "VelmoSaves/Bob.bad"}, {"Users/Bob.dat", "Users/Bob.bad"}},
     "The save of user Bob could not be read; it is set aside as <folder>/VelmoSaves/Bob.bad with the profile.",
     "Ann", false},
    {"the only player's save refused, started twice", ShortenBob, true,
     {{"VelmoSaves/Bob.vlm", "VelmoSaves/Bob.bad"}, {"Users/Bob.dat", "Users/Bob.bad"}},
     "The save of user Bob could not be read; it is set aside as <folder>/VelmoSaves/Bob.bad with the profile.",
     nullptr, true},
    {"a .bad already present", KeepBobAside, true,
     {{"VelmoSaves/Bob.vlm", "VelmoSaves/Bob.2.bad"}, {"Users/Bob.dat", "Users/Bob.2.bad"}},
     "The save of user Bob could not be read; it is set aside as <folder>/VelmoSaves/Bob.2.bad with the profile.",
     "Ann", false},
    {"the current save a folder",
     [](const fs::path& f) {
         AnnSaveIs(f, [](const fs::path& p) {
             fs::create_directories(p);
             std::ofstream(p / "letter.txt") << "kept";
         });
     },
     false, {}, "The save of user Ann cannot be opened; nothing is written over <folder>/VelmoSaves/Ann.vlm.", nullptr,
     false},
    {"the current save a FIFO",
     [](const fs::path& f) { AnnSaveIs(f, [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }); },
     false, {}, "The save of user Ann cannot be opened; nothing is written over <folder>/VelmoSaves/Ann.vlm.", nullptr,
     false},
    {"the current save a link to a device",
     [](const fs::path& f) { AnnSaveIs(f, [](const fs::path& p) { fs::create_symlink("/dev/null", p); }); },
     false, {}, "The save of user Ann cannot be opened; nothing is written over <folder>/VelmoSaves/Ann.vlm.", nullptr,
     false},
};

std::string Replace(std::string text, const std::string& what, const std::string& with) {
    if (const size_t at = text.find(what); at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

TEST(KeptSavesPlay, NoSaveThatWasNotReadIsWrittenOverAndThePlayerIsTold) {
    for (const SKeptCase& c : kCases) {
        rwtest::CPlayRun run;
        const fs::path folder = run.Folder();
        const auto install = [&](const wchar_t* name) {
            return rwtest::InstallKeptPlayer(folder, name, rwtest::kAnnPastTheTutorial);
        };
        // game.ini names the last one written.
        if (c.bobPlays) {
            if (!c.alone) {
                ASSERT_TRUE(install(L"Ann"));
            }
            ASSERT_TRUE(install(L"Bob"));
        } else {
            ASSERT_TRUE(install(L"Bob"));
            ASSERT_TRUE(install(L"Ann"));
        }
        const auto kept = rwtest::ReadPlayerSave(folder, L"Bob");
        ASSERT_TRUE(kept && kept->Data().money > 0) << c.name << ": progress to keep";
        c.spoil(folder);
        const auto before = PlayerFiles(folder);

        const std::string script = "1 wait-log Game state 16 -> 8.\n"
                                   "+0 wait-control BOk\n"   // the box over the main menu
                                   "+5 click BOk\n"
                                   "+60 close\n+60 click BYes\n";
        EXPECT_EQ(run.Run(script), 0) << c.name << "\n" << run.Describe();
        const auto warnings = run.RowsOfLevel("warning");
        const std::string told = Replace(c.warning, "<folder>", folder.string());
        EXPECT_NE(std::find(warnings.begin(), warnings.end(), told), warnings.end()) << c.name << "\n"
                                                                                      << run.Describe();
        EXPECT_FALSE(run.HasRowContaining("Personage Data don't saved")) << c.name << "\n" << run.Describe();
        EXPECT_TRUE(run.RowsOfLevel("error").empty()) << c.name << "\n" << run.Describe();
        // The next start finds nothing to refuse and still makes nothing under the name.
        if (c.alone) {
            EXPECT_EQ(run.Run("1 wait-log Game state 16 -> 8.\n+60 close\n+60 click BYes\n"), 0)
                << c.name << "\n" << run.Describe();
        }

        // Every byte is still there, under its own name or the one it was moved to.
        const auto after = PlayerFiles(folder);
        for (const auto& [file, bytes] : before) {
            const auto moved = c.moves.find(file);
            const std::string now = moved == c.moves.end() ? file : moved->second;
            const auto found = after.find(now);
            if (found == after.end()) {
                ADD_FAILURE() << c.name << ": " << now << " is gone\n" << run.Describe();
                continue;
            }
            // The player who plays on is saved again by the quit: the progress reads back.
            if (c.playsOn && file == std::string("VelmoSaves/") + c.playsOn + ".vlm") {
                const auto player = rwtest::ReadPlayerSave(folder, qelcore::Utf8ToWide(c.playsOn));
                EXPECT_TRUE(player && player->Data().money == kept->Data().money) << c.name << ": " << file;
                continue;
            }
            EXPECT_TRUE(found->second == bytes) << c.name << ": " << now << " changed";
        }
        // Nothing new under a name whose save was not read.
        for (const auto& [file, bytes] : after)
            EXPECT_TRUE(before.count(file) || c.moves.end() != std::find_if(c.moves.begin(), c.moves.end(),
                                                                             [&](const auto& m) {
                                                                                 return m.second == file;
                                                                             }))
                << c.name << ": " << file << " was written";
        if (c.bobPlays) {
            EXPECT_FALSE(run.Exists("VelmoSaves/Bob.vlm")) << c.name;
            EXPECT_FALSE(run.Exists("Users/Bob.dat")) << c.name;
        }
        // The thing in place of the save stays what it was.
        const fs::path ann = folder / "VelmoSaves" / "Ann.vlm";
        if (std::string(c.name).find("folder") != std::string::npos) {
            EXPECT_EQ(ReadAll(ann / "letter.txt"), "kept") << c.name;
        }
        if (std::string(c.name).find("FIFO") != std::string::npos) {
            EXPECT_TRUE(fs::is_fifo(fs::symlink_status(ann))) << c.name;
        }
        if (std::string(c.name).find("link") != std::string::npos) {
            EXPECT_TRUE(fs::is_symlink(fs::symlink_status(ann)) && fs::read_symlink(ann) == "/dev/null") << c.name;
        }
    }
}

} // namespace
