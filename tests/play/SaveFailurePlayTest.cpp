// SPDX-License-Identifier: GPL-3.0-or-later
// A full disk under the saves, played on the real program: Ann's money
// changes, the escape menu's way out to the main menu cannot save, and the
// player is told in a message box and stays on the map; her old save stays
// whole. The saves' folder is a 1 MiB tmpfs filled up (root only).
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "LevelDecisionScript.h"
#include "Personage.h"
#include "PlayPlayer.h"
#include "PlayRun.h"
#include "SkipOrFail.h"

namespace fs = std::filesystem;

namespace {

// A small tmpfs over the folder with its files copied in and the rest of its room taken.
class CFullFolder {
public:
    explicit CFullFolder(const fs::path& folder) : m_folder(folder) {
        const fs::path keep = folder.string() + ".kept";
        fs::rename(folder, keep);
        fs::create_directory(folder);
        if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=1m") != 0) {
            m_error = std::strerror(errno);
            fs::remove(folder);
            fs::rename(keep, folder);
            return;
        }
        m_mounted = true;
        for (const auto& e : fs::directory_iterator(keep)) fs::copy_file(e.path(), folder / e.path().filename());
        fs::remove_all(keep);
        std::ofstream filler(folder / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
        }
    }
    ~CFullFolder() {
        if (m_mounted) ::umount2(m_folder.c_str(), MNT_DETACH);
    }
    bool Mounted() const { return m_mounted; }
    const std::string& Error() const { return m_error; }

private:
    fs::path m_folder;
    bool m_mounted = false;
    std::string m_error;
};

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(SaveFailurePlay, AFullDiskIsToldAndTheEscMenuDoesNotLeave) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting the small tmpfs needs root";
    rwtest::CPlayRun run;
    run.InstallCheatConfig();
    ASSERT_TRUE(rwtest::WritePlayPlayer(run.Folder(), L"Ann", [](SPersonageData& d) { d.money = 100; }));
    CFullFolder full(run.Folder() / "VelmoSaves");
    if (!full.Mounted()) RW_SKIP_OR_FAIL_IN_CI("a tmpfs cannot be mounted here: " << full.Error());
    const std::string before = ReadAll(run.Folder() / "VelmoSaves" / "Ann.vlm");
    ASSERT_FALSE(before.empty());

    rwtest::CScriptWriter s(false);
    rwtest::PlayAndReadTheLetter(s);
    rwtest::Keyword(s, "money");
    s.Line(20, "click BMenu");              // the escape menu
    s.Line(60, "click BExit");              // its way out to the main menu, which saves first
    s.Line(0, "wait-control BOk");          // the message box
    s.Line(5, "click BOk");
    s.Line(60, "wait-control BMenu");       // still on the map
    s.Quit();
    rwtest::SPlayOptions options;
    options.fixedDt = "0.05";
    options.maxFrames = 5000;
    ASSERT_EQ(run.Run(s.Text(), options), 0) << run.Describe();

    const std::string folder = (run.Folder() / "VelmoSaves").string();
    EXPECT_TRUE(run.HasRow("The player could not be saved into " + folder + "; the player was told."))
        << run.Describe();
    EXPECT_EQ(ReadAll(run.Folder() / "VelmoSaves" / "Ann.vlm"), before) << "the old save stays whole";
    EXPECT_TRUE(run.HasRow("WinApp. OK."));
}

} // namespace
