// SPDX-License-Identifier: GPL-3.0-or-later
// One running copy per working folder: the lock, the raise request, release,
// stale socket files, and a second process.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "qelcore/SingleInstance.h"

using namespace qelcore;
namespace fs = std::filesystem;

namespace {

// Tests CSingleInstance. The first Acquire on a folder creates Risewell.lock and a listening
// Risewell.sock there. A later Acquire on the same folder fails and sends a raise request, which
// the holder picks up through ConsumeRaiseRequest. The fixture gives each test a fresh folder
// under the temp directory, named from the process id and the test name, and removes it
// afterwards. The request arrives on the socket asynchronously, so WaitForRaise polls for it. The
// tests cover release, leftover socket files, a forked second process, idle clients, long paths
// and a folder that does not exist.
class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The pid keeps test binaries running at once apart, and the test name keeps tests apart.
        // remove_all first clears anything an earlier run with the same pid left behind.
        m_folder = fs::temp_directory_path() / ("rw_single_" + std::to_string(::getpid()) + "_" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }
    std::wstring Folder() const { return m_folder.wstring(); }
    fs::path m_folder;
};

// The raise request may take a moment to arrive on the socket.
bool WaitForRaise(CSingleInstance& holder) {
    // Up to 100 tries with a 2 ms sleep between them, so about 200 ms before giving up. It returns
    // at the first true, and that call has already consumed the request.
    for (int i = 0; i < 100; ++i) {
        if (holder.ConsumeRaiseRequest()) return true;
        ::usleep(2000);
    }
    return false;
}

TEST_F(SingleInstanceTest, SecondAcquireFailsAndTheFirstIsAskedToComeForward) {
    CSingleInstance first, second;
    ASSERT_TRUE(first.Acquire(Folder()));
    EXPECT_TRUE(first.IsHolder());
    EXPECT_TRUE(fs::exists(m_folder / "Risewell.lock"));
    EXPECT_TRUE(fs::is_socket(m_folder / "Risewell.sock"));
    EXPECT_FALSE(first.ConsumeRaiseRequest());  // nobody asked yet

    EXPECT_FALSE(second.Acquire(Folder()));
    EXPECT_FALSE(second.IsHolder());
    EXPECT_TRUE(WaitForRaise(first));
    EXPECT_FALSE(first.ConsumeRaiseRequest());  // one request, consumed once

    first.Release();
    // Release deletes the socket file, and that is what lets the third instance bind and listen
    // again.
    EXPECT_FALSE(fs::exists(m_folder / "Risewell.sock"));
    CSingleInstance third;
    EXPECT_TRUE(third.Acquire(Folder()));  // free again after release
}

// What a crashed holder leaves: a socket file nobody listens on.
void LeaveDeadSocket(const fs::path& path) {
    // bind creates the socket's file. Closing without listen leaves a socket file that refuses
    // connections, as a crashed holder would.
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::snprintf(addr.sun_path, sizeof(addr.sun_path), "%s", path.c_str());
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
    ::close(fd);
}

TEST_F(SingleInstanceTest, AStaleSocketFileDoesNotBlockANewFirstInstance) {
    // Both kinds of leftover are tried: a plain file holding text, and a real socket with no
    // listener. Acquire must succeed over either, and still listen, since WaitForRaise must see
    // the second instance's request.
    for (bool deadSocket : {false, true}) {
        fs::remove(m_folder / "Risewell.sock");
        if (deadSocket) LeaveDeadSocket(m_folder / "Risewell.sock");
        else std::ofstream(m_folder / "Risewell.sock") << "left over";
        ASSERT_TRUE(fs::exists(m_folder / "Risewell.sock"));
        CSingleInstance first, second;
        // Streaming deadSocket marks a failure with 0 or 1, so the failing case is visible.
        ASSERT_TRUE(first.Acquire(Folder())) << deadSocket;
        EXPECT_FALSE(second.Acquire(Folder()));
        EXPECT_TRUE(WaitForRaise(first)) << deadSocket;
    }
}

TEST_F(SingleInstanceTest, AnotherProcessIsRefusedAndRaisesTheHolder) {
    CSingleInstance holder;
    ASSERT_TRUE(holder.Acquire(Folder()));
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child exits 0 when it is refused and 1 when it wrongly got the lock. _exit skips gtest's
    // and the C library's exit handlers in the forked copy.
    if (child == 0) {
        CSingleInstance late;
        ::_exit(late.Acquire(Folder()) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the second process got the lock";
    // The request came from another process, so it must have travelled through the socket file,
    // not through state in memory.
    EXPECT_TRUE(WaitForRaise(holder));
}

// Counts the entries of /proc/self/fd, which is Linux only. The iterator's own descriptor is open
// during every count, so it cancels out in a difference.
int OpenDescriptors() {
    int n = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd")) ++n;
    return n;
}

TEST_F(SingleInstanceTest, SilentConnectionsNeitherPileUpNorHideARaise) {
    CSingleInstance holder;
    ASSERT_TRUE(holder.Acquire(Folder()));
    // The baseline is taken after Acquire, so the holder's lock and listening socket are not
    // counted.
    int before = OpenDescriptors();
    std::vector<int> silent;
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::snprintf(addr.sun_path, sizeof(addr.sun_path), "%s", (m_folder / "Risewell.sock").c_str());
    // Twenty clients connect and send nothing. Every ConsumeRaiseRequest must come back false, so
    // a bare connection is never read as a request.
    for (int i = 0; i < 20; ++i) {
        int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
        silent.push_back(fd);
        EXPECT_FALSE(holder.ConsumeRaiseRequest());
    }
    // Our 20 client ends, and at most a handful kept on the holder's side.
    EXPECT_LE(OpenDescriptors() - before, 20 + 8);
    CSingleInstance late;
    // While the 20 idle clients stay connected, a real request from a refused Acquire must still
    // get through.
    EXPECT_FALSE(late.Acquire(Folder()));
    EXPECT_TRUE(WaitForRaise(holder));
    for (int fd : silent) ::close(fd);
}

TEST_F(SingleInstanceTest, LongFolderPathsStillListen) {
    // Two 60-character folders make the socket's full path longer than 120 characters, more than
    // sun_path holds on Linux. The lock, the refusal and the raise must still work there.
    fs::path deep = m_folder / std::string(60, 'a') / std::string(60, 'b');
    fs::create_directories(deep);
    CSingleInstance first, second;
    ASSERT_TRUE(first.Acquire(deep.wstring()));
    EXPECT_FALSE(second.Acquire(deep.wstring()));
    EXPECT_TRUE(WaitForRaise(first));
}

TEST_F(SingleInstanceTest, AFolderWithoutALockFileStillStartsTheGame) {
    CSingleInstance only;
    // The folder does not exist, so nothing can be locked. Acquire still returns true so the
    // program starts, but IsHolder stays false and no raise can ever arrive.
    EXPECT_TRUE(only.Acquire((m_folder / "missing" / "deeper").wstring()));
    EXPECT_FALSE(only.IsHolder());
    EXPECT_FALSE(only.ConsumeRaiseRequest());
}

} // namespace
