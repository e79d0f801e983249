// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelcore/Random.h"

#include <atomic>

namespace qel {
namespace {
// Relaxed atomics keep concurrent callers free of data races; the sequence is
// only reproducible from one thread, which is how the game uses it.
std::atomic<uint32_t> g_state{1};
std::atomic<std::time_t (*)()> g_clock{nullptr};
}

void SRand(uint32_t seed) { g_state.store(seed, std::memory_order_relaxed); }

int Rand() {
    const uint32_t s = g_state.load(std::memory_order_relaxed) * 214013u + 2531011u;
    g_state.store(s, std::memory_order_relaxed);
    return static_cast<int>((s >> 16) & 0x7FFFu);
}

float Rand01() { return static_cast<float>(Rand()) / static_cast<float>(kRandMax); }

std::time_t Clock() {
    auto clock = g_clock.load(std::memory_order_relaxed);
    return clock ? clock() : std::time(nullptr);
}

void SetClockForTests(std::time_t (*clock)()) { g_clock.store(clock, std::memory_order_relaxed); }

} // namespace qel
