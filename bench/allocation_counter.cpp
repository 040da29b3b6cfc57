// The bench programs' global operator new and delete: they forward to malloc/free and count every
// allocation, so a benchmark can show that a steady-state frame or step touches no heap. One definition per
// program, here; benchmarks read the count through AllocationCount(), and the engine's allocation
// statistics (engine/core/AllocationStats.h) get it installed when the program starts, which is how the
// game's bench and endless runs in build/ringfall_bench report the game's allocations.
#include "bench/allocation_counter.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>

#include "engine/core/AllocationStats.h"

namespace {

std::atomic<long long> gAllocations{0};

void* CountedAlloc(std::size_t size, std::size_t alignment) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (size == 0) size = 1;
    void* p = alignment > alignof(std::max_align_t)
                  ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                  : std::malloc(size);
    if (!p) throw std::bad_alloc();
    return p;
}

}  // namespace

void* operator new(std::size_t size) {
    return CountedAlloc(size, 0);
}
void* operator new[](std::size_t size) {
    return CountedAlloc(size, 0);
}
void* operator new(std::size_t size, std::align_val_t a) {
    return CountedAlloc(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a) {
    return CountedAlloc(size, static_cast<std::size_t>(a));
}
// The nothrow forms too: otherwise the library's own would allocate what our delete frees (a mismatch the
// sanitizers report, and a real one with any allocator that is not malloc).
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return CountedAlloc(size, 0);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    try {
        return CountedAlloc(size, static_cast<std::size_t>(a));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t& tag) noexcept {
    return operator new(size, a, tag);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

long long AllocationCount() {
    return gAllocations.load(std::memory_order_relaxed);
}

bool AllocationsAreCounted() {
    long long before = AllocationCount();
    auto probe = std::make_unique<int>(1);
    // Reading the value keeps the allocation from being optimised away.
    volatile int seen = *probe;
    (void)seen;
    return AllocationCount() > before;
}

namespace {

// Installed only when allocations really pass through the operator new above.
bool InstallCounter() {
    if (!AllocationsAreCounted()) return false;
    engine::InstallAllocationCounter(&AllocationCount);
    return true;
}

[[maybe_unused]] const bool gInstalled = InstallCounter();

}  // namespace
