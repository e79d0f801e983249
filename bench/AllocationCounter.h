// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Counting replacements of the global allocation functions, for the "allocs"
// counters of the benchmarks. Include it in exactly one file of a benchmark
// program: the replacements are that program's.
#include <atomic>
#include <cstdlib>
#include <new>

// gcc cannot see that new and delete below are a matching pair.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace rwbench {
// Heap allocations made through operator new since the program started.
inline std::atomic<long> g_allocations{0};
} // namespace rwbench
using rwbench::g_allocations;

void* operator new(std::size_t n)
{
    rwbench::g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept
{
    rwbench::g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n ? n : 1);
}
// Every delete that can meet the news above frees with malloc's free: a
// sanitizer's own nothrow new left in place would be freed here as a mismatch.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
