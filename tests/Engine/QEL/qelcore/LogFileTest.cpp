// SPDX-License-Identifier: GPL-3.0-or-later
// The HTML logs: rows written and flushed as they are filed, texts verbatim
// (only markup characters escaped), a footer at shutdown, separate sound and
// video logs.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>
#include "LogSourceLine.h"
#include "TempTree.h"
#include "qelcore/Log.h"
#include "qelcore/Path.h"

namespace {

using namespace qelcore;
using coretest::ReadText;

class LogFile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(InitDebugSystem(tree.RootW(), L"log.html"));
        ASSERT_TRUE(qelsound::InitDebugSystemSound(tree.RootW(), L"soundlog.html"));
        ASSERT_TRUE(qelvideo::InitDebugSystemVideo(tree.RootW(), L"videolog.html"));
    }
    void TearDown() override { ShutdownDebugSystems(); }
    std::string Core() const { return ReadText(tree.Root() / "log.html"); }
    coretest::TempTree tree;
};

TEST_F(LogFile, EntryIsOnDiskBeforeTheLogCloses) {
    InitError(L"Init window [OK].");
    const int line = __LINE__ + 1;
    ErrorAddFileAndLine();
    AddDebugInfo();
    // Read while the log is still open: a crash now would keep the line.
    const std::string html = Core();
    const std::string row = "<td>info</td><td class=\"t\">Init window [OK].</td><td>" +
                            WideToUtf8(GetLogEntries().at(0).file) + "</td><td>" + std::to_string(line) + "</td>";
    EXPECT_NE(html.find(row), std::string::npos) << html;
    EXPECT_EQ(html.find("</html>"), std::string::npos);
    ShutdownDebugSystems();
    const std::string closed = Core();
    EXPECT_EQ(closed.rfind("</table>\n</body></html>\n"), closed.size() - 24);
}

// The room reserved at open is the running log's; a closed one takes what its text needs.
TEST_F(LogFile, AClosedLogTakesOnlyTheRoomItsTextNeeds) {
    for (int i = 0; i < 100; ++i) LogInfo(L"A row of the start.");
    ShutdownDebugSystems();
    for (const char* name : {"log.html", "soundlog.html", "videolog.html"}) {
        struct stat st {};
        ASSERT_EQ(::stat((tree.Root() / name).c_str(), &st), 0) << name;
        const long long onDisk = static_cast<long long>(st.st_blocks) * 512;
        EXPECT_LE(onDisk, static_cast<long long>(st.st_size) + 64 * 1024)
            << name << ": " << st.st_size << " bytes of text take " << onDisk << " on disk";
    }
}

TEST_F(LogFile, TextsAreVerbatimWithOnlyMarkupEscaped) {
    LogError(L"<b>Tom & Jerry</b> don't \"quote\" \u0416");
    const std::string html = Core();
    EXPECT_NE(html.find("&lt;b&gt;Tom &amp; Jerry&lt;/b&gt; don't \"quote\" \xD0\x96"), std::string::npos) << html;
    EXPECT_EQ(html.find("<b>Tom"), std::string::npos);
    EXPECT_NE(html.find("<tr class=\"error\"><td>error</td>"), std::string::npos);
}

TEST_F(LogFile, PendingMessageIsFiledOnceWithItsLevelAndPlace) {
    InitError(L"%s don't loaded.", L"Vm_gp_01.QELM");
    ErrorAddFileAndLine();
    AddDebugWarning();
    AddDebugInfo();  // nothing pending: must not repeat the previous text or place
    const auto& entries = GetLogEntries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].level, LogLevel::Warning);
    EXPECT_EQ(entries[0].text, L"Vm_gp_01.QELM don't loaded.");
    // The place is the caller's own line, as the tree names it.
    EXPECT_NE(rwtest::SourceLineOf(entries[0]).find("ErrorAddFileAndLine();"), std::string::npos)
        << WideToUtf8(entries[0].file) << ":" << entries[0].line;
    EXPECT_EQ(entries[1].text, L"");
    EXPECT_EQ(entries[1].line, 0);
    EXPECT_TRUE(LogHasText(L"Vm_gp_01.QELM don't loaded."));
}

// A row's file is the path from the tree's top folder on, however the compiler
// named the file (absolute, relative to a build folder, or below a folder that
// happens to share a top folder's name); a test's file keeps its tests/ folder.
TEST(LogFileOf, CutsThePathAtTheLastRunOfTopFolders) {
    const struct {
        const char* given;
        const wchar_t* shown;
    } cases[] = {
        {"/work/wt/x/Source/GameApp.cpp", L"Source/GameApp.cpp"},
        {"../Engine/QEL/qelcore/Log.cpp", L"Engine/QEL/qelcore/Log.cpp"},
        {"Source/Velmo/Game/Places/Kitchen.cpp", L"Source/Velmo/Game/Places/Kitchen.cpp"},
        {"/home/Source/rw/Engine/Embervane/source/Effect/ParticleEffectLoad.cpp",
         L"Engine/Embervane/source/Effect/ParticleEffectLoad.cpp"},
        {"/work/rw/tests/core/LogFileTest.cpp", L"tests/core/LogFileTest.cpp"},
        {"/work/rw/tests/Engine/QEL/qelcore/LogFileTest.cpp", L"tests/Engine/QEL/qelcore/LogFileTest.cpp"},
        {"/home/Source/rw/tests/Source/Velmo/VelmoTest.cpp", L"tests/Source/Velmo/VelmoTest.cpp"},
        {"../tests/Engine/x.cpp", L"tests/Engine/x.cpp"},
        {"/opt/MySource/Sources/x.cpp", L"/opt/MySource/Sources/x.cpp"},
        {"/opt/include/Source", L"/opt/include/Source"},
        {"plain.cpp", L"plain.cpp"},
        {"", L""},
        {nullptr, L""},
    };
    for (const auto& c : cases) EXPECT_EQ(LogFileOf(c.given), c.shown) << (c.given ? c.given : "null");
}

// Rows filed without a place take the caller's: one call, and the pending
// message built in steps.
TEST_F(LogFile, RowsWithoutATypedPlaceNameTheCallersFileAndLine) {
    const int direct = __LINE__; LogWarning(L"direct row");
    InitError(L"%s row", L"pending");
    const int pending = __LINE__; ErrorAddFileAndLine();
    AddDebugError();
    const auto& entries = GetLogEntries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].file, L"tests/Engine/QEL/qelcore/LogFileTest.cpp") << "cut at the last run of top folders";
    EXPECT_EQ(entries[0].line, direct);
    EXPECT_EQ(entries[1].text, L"pending row");
    EXPECT_EQ(entries[1].file, L"tests/Engine/QEL/qelcore/LogFileTest.cpp");
    EXPECT_EQ(entries[1].line, pending);
    EXPECT_NE(Core().find("<td>tests/Engine/QEL/qelcore/LogFileTest.cpp</td><td>" + std::to_string(direct) + "</td>"),
              std::string::npos) << Core();
}

// A row the engine files names the engine's own file and the line of its call.
TEST_F(LogFile, AnEngineRowNamesItsSourceFileAndTheLineOfTheCall) {
    EXPECT_FALSE(WriteFileAtomic(std::filesystem::path(), nullptr, 0));
    const auto& entries = GetLogEntries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].file, L"Engine/QEL/qelcore/AtomicWrite.cpp");
    const std::string line = rwtest::SourceLineOf(entries[0]);
    EXPECT_NE(line.find("LogError("), std::string::npos) << "line " << entries[0].line << ": " << line;
}

TEST_F(LogFile, ReopeningTruncatesAndForgetsEntries) {
    LogInfo(L"first run");
    ShutdownDebugSystems();
    ASSERT_TRUE(InitDebugSystem(tree.RootW(), L"log.html"));
    LogInfo(L"second run");
    EXPECT_EQ(Core().find("first run"), std::string::npos);
    EXPECT_NE(Core().find("second run"), std::string::npos);
    EXPECT_FALSE(LogHasText(L"first run"));
}

// The run before survives one more start as log.old.html (a crash's log is
// still there when the game is started again); the one before that is gone.
TEST_F(LogFile, ReopeningKeepsThePreviousRunAsTheOldLog) {
    for (const wchar_t* run : {L"run one", L"run two", L"run three"}) {
        ShutdownDebugSystems();
        ASSERT_TRUE(InitDebugSystem(tree.RootW(), L"log.html"));
        ASSERT_TRUE(qelsound::InitDebugSystemSound(tree.RootW(), L"soundlog.html"));
        LogInfo(run);
        qelsound::AddSoundLog(LogLevel::Info, std::wstring(L"sound ") + run);
    }
    const std::string old = ReadText(tree.Root() / "log.old.html");
    EXPECT_NE(old.find("run two"), std::string::npos) << old;
    EXPECT_EQ(old.find("run one"), std::string::npos);
    EXPECT_NE(Core().find("run three"), std::string::npos);
    EXPECT_NE(ReadText(tree.Root() / "soundlog.old.html").find("sound run two"), std::string::npos);
}

// Warnings and errors reach standard error as one line each with their
// place; information rows stay in the file.
TEST_F(LogFile, WarningsAndErrorsAreEchoedToStandardError) {
    ::testing::internal::CaptureStderr();
    LogInfo(L"Init window [OK].");
    const int warningLine = __LINE__ + 1;
    LogWarning(L"Single instance: cannot open /x/Risewell.lock");
    InitError(L"Config file %s: %s", L"DataLoc\\config.xml", L"Error reading end tag. (line 7, column 3)");
    const int errorLine = __LINE__ + 1;
    ErrorAddFileAndLine();
    AddDebugError();
    qelsound::AddSoundLog(LogLevel::Error, L"Mix_OpenAudio: no device");
    const std::string err = ::testing::internal::GetCapturedStderr();
    const std::string file = WideToUtf8(GetLogEntries().at(0).file);
    EXPECT_TRUE(file.ends_with("LogFileTest.cpp")) << file;
    EXPECT_EQ(err, "[log] warning: Single instance: cannot open /x/Risewell.lock (" + file + ":" +
                       std::to_string(warningLine) +
                       ")\n"
                       "[log] error: Config file DataLoc\\config.xml: Error reading end tag. (line 7, column 3) (" +
                       file + ":" + std::to_string(errorLine) +
                       ")\n"
                       "[soundlog] error: Mix_OpenAudio: no device\n");
}

TEST_F(LogFile, SoundAndVideoLogsAreSeparateFiles) {
    qelsound::AddSoundLog(LogLevel::Info, L"track_menu started");
    qelvideo::AddVideoLog(LogLevel::Error, L"video missing");
    EXPECT_NE(ReadText(tree.Root() / "soundlog.html").find("track_menu started"), std::string::npos);
    EXPECT_NE(ReadText(tree.Root() / "videolog.html").find("video missing"), std::string::npos);
    EXPECT_EQ(Core().find("track_menu"), std::string::npos);
    EXPECT_EQ(ReadText(tree.Root() / "soundlog.html").find("video missing"), std::string::npos);
    EXPECT_TRUE(GetLogEntries().empty());
    ASSERT_FALSE(qelsound::GetSoundLogEntries().empty());
    EXPECT_EQ(qelsound::GetSoundLogEntries().back().text, L"track_menu started");
}

TEST_F(LogFile, ClosedLogKeepsEntriesInMemoryOnly) {
    ShutdownDebugSystems();
    const std::string before = Core();
    LogInfo(L"after shutdown");
    EXPECT_EQ(Core(), before);
    EXPECT_TRUE(LogHasText(L"after shutdown"));
}

TEST_F(LogFile, UnwritableLogIsReportedAndEntriesStayInMemory) {
    EXPECT_FALSE(InitDebugSystem(tree.RootW() + L"/no/such/folder", L"log.html"));
    LogError(L"still kept");
    EXPECT_TRUE(LogHasText(L"still kept"));
    EXPECT_FALSE(std::filesystem::exists(tree.Root() / "no"));
}

TEST_F(LogFile, MemoryKeepsTheNewestEntriesWithinTheCap) {
    ShutdownDebugSystems();  // memory only, so the test does not write 30000 rows
    for (int i = 0; i < 30000; ++i) LogInfo(std::to_wstring(i));
    const auto& entries = GetLogEntries();
    EXPECT_GE(entries.size(), kLogMemoryEntries - 1);
    EXPECT_LE(entries.size(), kLogMemoryEntries + kLogMemoryEntries / 10);
    EXPECT_EQ(entries.back().text, L"29999");
    // Contiguous: nothing in the middle was dropped.
    const int first = std::stoi(entries.front().text);
    EXPECT_EQ(first + static_cast<int>(entries.size()) - 1, 29999);
}

// Row numbers (what the input script's wait-log watches) keep counting across
// a reopened log and rows dropped from memory.
TEST_F(LogFile, RowsAreFoundByNumberFromAMark) {
    const uint64_t mark = GetLogRowCount();
    LogInfo(L"alpha");
    LogWarning(L"beta alpha");
    uint64_t row = 0;
    ASSERT_TRUE(FindLogRowSince(mark, L"alpha", &row));
    EXPECT_EQ(row, mark);
    ASSERT_TRUE(FindLogRowSince(mark + 1, L"alpha", &row));
    EXPECT_EQ(row, mark + 1);
    EXPECT_FALSE(FindLogRowSince(mark + 2, L"alpha", &row));
    EXPECT_EQ(row, mark + 2);   // where the next search may start
    EXPECT_FALSE(FindLogRowSince(mark, L"Alpha", &row));

    ASSERT_TRUE(InitDebugSystem(tree.RootW(), L"log.html"));
    EXPECT_EQ(GetLogRowCount(), mark + 2);
    EXPECT_FALSE(FindLogRowSince(mark, L"alpha", &row));

    ShutdownDebugSystems();  // memory only
    const uint64_t many = GetLogRowCount();
    for (int i = 0; i < 12000; ++i) LogInfo(L"<" + std::to_wstring(i) + L">");
    EXPECT_FALSE(FindLogRowSince(many, L"<0>", &row));   // dropped from memory
    ASSERT_TRUE(FindLogRowSince(many, L"<11998>", &row));
    EXPECT_EQ(row, many + 11998);
}

TEST_F(LogFile, ConcurrentWritersLoseNoRow) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 250; ++i) qelsound::AddSoundLog(LogLevel::Info, L"s" + std::to_wstring(t));
            for (int i = 0; i < 250; ++i) LogInfo(L"c" + std::to_wstring(t));
        });
    for (auto& th : threads) th.join();
    EXPECT_EQ(GetLogEntries().size(), 1000u);
    const std::string html = Core();
    size_t rows = 0;
    for (size_t at = html.find("<tr class=\"info\">"); at != std::string::npos; at = html.find("<tr class=\"info\">", at + 1)) ++rows;
    EXPECT_EQ(rows, 1000u);
}

} // namespace

namespace {

// A disk that fills up while the game runs: the rows filed after it is full,
// the last errors among them, still reach the file (the room taken at open).
TEST(LogOnAFullDisk, KeepsItsLastRows) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting the small tmpfs needs root";
    coretest::TempTree tree;
    const std::filesystem::path disk = tree.Root() / "disk";
    std::filesystem::create_directory(disk);
    if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=2m") != 0) GTEST_SKIP() << "no tmpfs: " << std::strerror(errno);
    struct SUnmount {
        std::string at;
        ~SUnmount() { ::umount2(at.c_str(), MNT_DETACH); }
    } unmount{disk.string()};
    ASSERT_TRUE(InitDebugSystem(disk.wstring(), L"log.html"));
    {
        std::ofstream filler(disk / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
        }
    }
    for (int i = 0; i < 1000; ++i) LogInfo(L"Row " + std::to_wstring(i) + L" of a game that goes on.");
    LogError(L"The player could not be saved: the disk is full.");
    ShutdownDebugSystems();
    const std::string html = coretest::ReadText(disk / "log.html");
    EXPECT_NE(html.find("Row 999 of a game"), std::string::npos);
    EXPECT_NE(html.find("The player could not be saved: the disk is full."), std::string::npos);
    EXPECT_EQ(html.rfind("</table>\n</body></html>\n"), html.size() - 24);
}

} // namespace
