// SPDX-License-Identifier: GPL-3.0-or-later
// The resident and peak memory read from the kernel's status text, and the
// line the log shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "qelcore/ProcessMemory.h"

namespace {

using qelcore::SProcessMemory;

TEST(ProcessMemory, StatusTextGivesResidentAndPeak) {
    struct Case {
        std::string status;
        bool read;
        long resident, peak;
    };
    const std::vector<Case> cases = {
        {"Name:\tRisewell\nVmPeak:\t  900000 kB\nVmHWM:\t   78848 kB\nVmRSS:\t   58368 kB\nThreads:\t4\n", true,
         58368, 78848},
        {"VmRSS:\t1 kB\nVmHWM:\t2 kB", true, 1, 2},            // no newline at the end
        {"VmRSS:\t100 kB\n", false, 0, 0},                    // no peak
        {"VmHWM:\t100 kB\n", false, 0, 0},                    // no resident size
        {"VmRSSX:\t5 kB\nVmHWM:\t7 kB\n", false, 0, 0},       // a longer key is another field
        {"VmRSS:\tnone\nVmHWM:\t7 kB\n", false, 0, 0},        // no number
        {"", false, 0, 0},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SProcessMemory memory;
        EXPECT_EQ(qelcore::ParseProcessStatus(cases[i].status, memory), cases[i].read) << "case " << i;
        EXPECT_EQ(memory.residentKb, cases[i].resident) << "case " << i;
        EXPECT_EQ(memory.peakKb, cases[i].peak) << "case " << i;
    }
}

TEST(ProcessMemory, ThisProcessHasMemoryAndAPeakAtLeastAsHigh) {
    SProcessMemory memory;
    ASSERT_TRUE(qelcore::ReadProcessMemory(memory));
    EXPECT_GT(memory.residentKb, 0);
    EXPECT_GE(memory.peakKb, memory.residentKb);
}

TEST(ProcessMemory, TheLogLineRoundsToMegabytes) {
    EXPECT_EQ(qelcore::DescribeProcessMemory({58368, 78848}), L"resident 57 MB, peak 77 MB");
    EXPECT_EQ(qelcore::DescribeProcessMemory({1535, 1536}), L"resident 1 MB, peak 2 MB");
}

} // namespace
