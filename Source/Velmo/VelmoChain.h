#pragma once
// A priority chain of screens: the first active link takes the frame and the
// links after it are skipped.
#include <cstddef>
#include <functional>

struct SChainLink {
    std::function<bool()> active;
    std::function<void()> run;
};

// Runs the first active link; returns its index, or -1 when none is active.
int RunFirstActive(const SChainLink* links, size_t count);
template <size_t N> int RunFirstActive(const SChainLink (&links)[N]) { return RunFirstActive(links, N); }
