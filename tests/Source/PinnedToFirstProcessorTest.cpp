// SPDX-License-Identifier: GPL-3.0-or-later
// The game thread's pin stays inside the processors the program was given: a
// game started under taskset (or in a cpuset) never moves onto a processor
// kept for other work.
#include <gtest/gtest.h>

#include <sched.h>

#include "PinnedToFirstProcessor.h"

namespace {

int Lowest(const cpu_set_t& set, int from = 0) {
    for (int cpu = from; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &set)) return cpu;
    return -1;
}

TEST(PinnedToFirstProcessor, PinsToTheFirstProcessorOfItsMaskAndPutsTheMaskBack) {
    cpu_set_t mine;
    ASSERT_EQ(sched_getaffinity(0, sizeof(mine), &mine), 0);
    if (CPU_COUNT(&mine) < 2) GTEST_SKIP() << "one processor: no mask without its lowest one";
    // The mask without its lowest processor, as taskset -c 2-7 leaves out 0 and 1.
    cpu_set_t given = mine;
    CPU_CLR(Lowest(mine), &given);
    const int expected = Lowest(given);
    ASSERT_EQ(sched_setaffinity(0, sizeof(given), &given), 0);
    {
        CPinnedToFirstProcessor pinned;
        pinned.Pin();
        cpu_set_t now;
        ASSERT_EQ(sched_getaffinity(0, sizeof(now), &now), 0);
        EXPECT_EQ(CPU_COUNT(&now), 1);
        EXPECT_TRUE(CPU_ISSET(expected, &now)) << "pinned outside the mask; expected processor " << expected
                                               << ", got " << Lowest(now);
    }
    cpu_set_t after;
    ASSERT_EQ(sched_getaffinity(0, sizeof(after), &after), 0);
    EXPECT_TRUE(CPU_EQUAL(&after, &given)) << "the mask given is back";
    ASSERT_EQ(sched_setaffinity(0, sizeof(mine), &mine), 0);
}

} // namespace
