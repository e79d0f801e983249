// SPDX-License-Identifier: GPL-3.0-or-later
// A save that dies or runs out of room half way must leave the old save whole.
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "SaveFixture.h"

namespace {

// Files may grow to `bytes` at most while this lives; writes beyond fail
// (SIGXFSZ is ignored) instead of killing the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace

class InterruptedSave : public SaveFolderTest {
protected:
    void SetUp() override {
        SaveFolderTest::SetUp();
        CPersonage old(nullptr, nullptr);
        old.Data().money = 321;
        old.Path() = {4, 5};
        ASSERT_EQ(old.SaveToFile(SavePath(L"Old")), 1);
        m_old = ReadAll(File("VelmoSaves/Old.vlm"));
    }
    // The next save of the same user, far enough from the old one to see any mix.
    static void SaveNewer(const std::wstring& path, int* result) {
        CPersonage newer(nullptr, nullptr);
        newer.Data().money = 999;
        std::memset(newer.Data().trophies, 0x7F, sizeof newer.Data().trophies);
        *result = newer.SaveToFile(path);
    }
    void ExpectOldSaveWhole() {
        EXPECT_TRUE(ReadAll(File("VelmoSaves/Old.vlm")) == m_old) << "the old save changed";
        EXPECT_EQ(CPersonage::CheckSaveFile(SavePath(L"Old")), ESaveCheck::Valid);
    }
    std::string m_old;
};

TEST_F(InterruptedSave, ShortWriteFailsAndKeepsTheOldSave) {
    int result = -1;
    {
        FileSizeLimit limit(50000);
        SaveNewer(SavePath(L"Old"), &result);
    }
    EXPECT_EQ(result, 0);
    ExpectOldSaveWhole();
}

TEST_F(InterruptedSave, ProcessKilledMidWriteKeepsTheOldSave) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The default action of SIGXFSZ ends the process inside the write.
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 50000;
        setrlimit(RLIMIT_FSIZE, &limit);
        int result = 0;
        SaveNewer(SavePath(L"Old"), &result);
        _exit(result == 1 ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer was expected to die mid-write";
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    ExpectOldSaveWhole();
}
