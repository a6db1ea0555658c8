#pragma once

// Counts the heap allocations a test program makes while asked to. It replaces the global
// operator new, so exactly one source file of a test program includes it.

#include <atomic>
#include <cstdlib>
#include <new>

namespace engine::testing {

inline std::atomic<bool> countingAllocations{false};
inline std::atomic<long> allocationCount{0};

// Heap allocations made while `run` runs.
template <typename Run>
long AllocationsDuring(Run&& run) {
    long before = allocationCount.load();
    countingAllocations = true;
    run();
    countingAllocations = false;
    return allocationCount.load() - before;
}

inline void* CountedAllocation(std::size_t size) noexcept {
    if (countingAllocations.load(std::memory_order_relaxed)) allocationCount.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}

} // namespace engine::testing

// Every plain form is replaced, so that no memory from the library's own operator new (or the
// sanitizer's) reaches the free below. Not inlined, so the compiler doesn't take the malloc and
// free inside for a new/delete mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
    if (void* memory = engine::testing::CountedAllocation(size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) { return operator new(size); }
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return engine::testing::CountedAllocation(size);
}
[[gnu::noinline]] void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return engine::testing::CountedAllocation(size);
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete[](void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
