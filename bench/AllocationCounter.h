#pragma once
// Counting replacements of the global allocation functions, for the benchmarks
// that report heap allocations per frame ("allocs"). Every benchmark is a
// program of its own: include this from exactly one of its files.
#include <atomic>
#include <cstdlib>
#include <new>

// gcc cannot see that new and delete below are a matching pair.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<long> g_allocations{0};
}

void* operator new(std::size_t n)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
