#pragma once
// Counts heap allocations by replacing the global allocation functions. Include
// it in exactly one file of a benchmark program; read g_allocations around the
// code measured.
#include <atomic>
#include <cstdlib>
#include <new>

// gcc cannot see that new and delete below are a matching pair.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

inline std::atomic<long> g_allocations{0};

void* operator new(std::size_t n)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
