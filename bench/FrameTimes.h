// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The time of each frame of a screen benchmark, for the median and the 99th
// percentile (Google Benchmark itself reports means). Storage is reserved
// before the timed loop, so that recording allocates nothing per frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

namespace rwbench {

class CFrameTimes {
public:
    explicit CFrameTimes(size_t reserve = 1u << 20) { m_us.reserve(reserve); }

    // Runs frame() once per benchmark iteration, timing each call.
    template <class Frame> void Run(benchmark::State& state, Frame&& frame)
    {
        for (auto _ : state) {
            const auto t0 = std::chrono::steady_clock::now();
            frame();
            benchmark::ClobberMemory();
            const auto t1 = std::chrono::steady_clock::now();
            if (m_us.size() < m_us.capacity()) m_us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        }
    }

    // "p50_us" and "p99_us" counters of the frames timed.
    void Report(benchmark::State& state)
    {
        if (m_us.empty()) return;
        std::sort(m_us.begin(), m_us.end());
        auto at = [this](double q) { return m_us[std::min(m_us.size() - 1, static_cast<size_t>(q * m_us.size()))]; };
        state.counters["p50_us"] = at(0.50);
        state.counters["p99_us"] = at(0.99);
    }

private:
    std::vector<double> m_us;
};

} // namespace rwbench
