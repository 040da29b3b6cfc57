// The bench programs' global operator new and delete: they forward to malloc/free and count every
// allocation, so a benchmark can show that a steady-state frame or step touches no heap, and the bytes each
// block holds (in a header before it), so a benchmark can tell the program's own heap from what the
// libraries it loads (the GL driver) take through operator new. One definition per
// program, here; benchmarks read the count through AllocationCount(), and the engine's allocation
// statistics (engine/core/AllocationStats.h) get it installed when the program starts, which is how the
// game's bench and endless runs in build/ringfall_bench report the game's allocations.
#include "bench/allocation_counter.h"

#include <link.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "engine/core/AllocationStats.h"

namespace {

std::atomic<long long> gAllocations{0};

// Bytes live through operator new, by who asked for them: the program's own code (and the C++ library it
// calls, whose strings and streams every caller shares), or another shared library (the GL driver's LLVM
// and Mesa, the window system's). The peak of the program's own is kept too.
std::atomic<long long> gOwnBytes{0}, gOwnPeak{0}, gOtherBytes{0};

// The address range of the program's code and of the C++ library's, set when the program starts; before
// that every allocation counts as the program's own.
extern "C" const char __executable_start;
extern "C" const char __etext;
std::atomic<uintptr_t> gLibraryStart{0}, gLibraryEnd{0};

int FindCxxLibrary(dl_phdr_info* info, size_t, void*) {
    if (!info->dlpi_name || !std::strstr(info->dlpi_name, "libstdc++")) return 0;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_X)) continue;
        const uintptr_t start = info->dlpi_addr + segment.p_vaddr;
        gLibraryStart.store(start, std::memory_order_relaxed);
        gLibraryEnd.store(start + segment.p_memsz, std::memory_order_relaxed);
        return 1;
    }
    return 0;
}

bool CalledByTheProgram(const void* caller) {
    const auto at = reinterpret_cast<uintptr_t>(caller);
    if (at >= reinterpret_cast<uintptr_t>(&__executable_start) && at < reinterpret_cast<uintptr_t>(&__etext))
        return true;
    const uintptr_t start = gLibraryStart.load(std::memory_order_relaxed);
    if (start == 0) return true;
    return at >= start && at < gLibraryEnd.load(std::memory_order_relaxed);
}

// Every block carries a header just before what the caller gets: its size, and whose it is.
struct alignas(std::max_align_t) Header {
    std::size_t size;
    bool own;
};
constexpr std::size_t kHeader = sizeof(Header);

std::size_t Offset(std::size_t alignment) {
    return alignment > kHeader ? alignment : kHeader;
}

void AddBytes(const Header& h) {
    const auto size = static_cast<long long>(h.size);
    if (!h.own) {
        gOtherBytes.fetch_add(size, std::memory_order_relaxed);
        return;
    }
    const long long now = gOwnBytes.fetch_add(size, std::memory_order_relaxed) + size;
    long long peak = gOwnPeak.load(std::memory_order_relaxed);
    while (now > peak && !gOwnPeak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
}

void* CountedAlloc(std::size_t size, std::size_t alignment, const void* caller) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    const std::size_t offset = Offset(alignment);
    const std::size_t total = offset + (size == 0 ? 1 : size);
    char* base = static_cast<char*>(
        alignment > alignof(std::max_align_t)
            ? std::aligned_alloc(alignment, (total + alignment - 1) / alignment * alignment)
            : std::malloc(total));
    if (!base) throw std::bad_alloc();
    char* p = base + offset;
    auto* h = new (p - kHeader) Header{size, CalledByTheProgram(caller)};
    AddBytes(*h);
    return p;
}

void CountedFree(void* p, std::size_t alignment) {
    if (!p) return;
    char* at = static_cast<char*>(p);
    const Header* h = reinterpret_cast<const Header*>(at - kHeader);
    std::atomic<long long>& bytes = h->own ? gOwnBytes : gOtherBytes;
    bytes.fetch_sub(static_cast<long long>(h->size), std::memory_order_relaxed);
    std::free(at - Offset(alignment));
}

std::size_t Aligned(std::align_val_t a) {
    const auto alignment = static_cast<std::size_t>(a);
    return alignment > alignof(std::max_align_t) ? alignment : 0;
}

}  // namespace

#define RF_CALLER __builtin_return_address(0)

void* operator new(std::size_t size) {
    return CountedAlloc(size, 0, RF_CALLER);
}
void* operator new[](std::size_t size) {
    return CountedAlloc(size, 0, RF_CALLER);
}
void* operator new(std::size_t size, std::align_val_t a) {
    return CountedAlloc(size, Aligned(a), RF_CALLER);
}
void* operator new[](std::size_t size, std::align_val_t a) {
    return CountedAlloc(size, Aligned(a), RF_CALLER);
}
// The nothrow forms too: otherwise the library's own would allocate what our delete frees (a mismatch the
// sanitizers report, and a real one with any allocator that is not malloc).
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return CountedAlloc(size, 0, RF_CALLER);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return CountedAlloc(size, 0, RF_CALLER);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    try {
        return CountedAlloc(size, Aligned(a), RF_CALLER);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    try {
        return CountedAlloc(size, Aligned(a), RF_CALLER);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    CountedFree(p, 0);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    CountedFree(p, 0);
}
void operator delete(void* p, std::align_val_t a, const std::nothrow_t&) noexcept {
    CountedFree(p, Aligned(a));
}
void operator delete[](void* p, std::align_val_t a, const std::nothrow_t&) noexcept {
    CountedFree(p, Aligned(a));
}
void operator delete(void* p) noexcept {
    CountedFree(p, 0);
}
void operator delete[](void* p) noexcept {
    CountedFree(p, 0);
}
void operator delete(void* p, std::size_t) noexcept {
    CountedFree(p, 0);
}
void operator delete[](void* p, std::size_t) noexcept {
    CountedFree(p, 0);
}
void operator delete(void* p, std::align_val_t a) noexcept {
    CountedFree(p, Aligned(a));
}
void operator delete[](void* p, std::align_val_t a) noexcept {
    CountedFree(p, Aligned(a));
}
void operator delete(void* p, std::size_t, std::align_val_t a) noexcept {
    CountedFree(p, Aligned(a));
}
void operator delete[](void* p, std::size_t, std::align_val_t a) noexcept {
    CountedFree(p, Aligned(a));
}

long long AllocationCount() {
    return gAllocations.load(std::memory_order_relaxed);
}

HeapBytes CountedHeapBytes() {
    return {gOwnBytes.load(std::memory_order_relaxed), gOwnPeak.load(std::memory_order_relaxed),
            gOtherBytes.load(std::memory_order_relaxed)};
}

void ResetOwnHeapPeak() {
    gOwnPeak.store(gOwnBytes.load(std::memory_order_relaxed), std::memory_order_relaxed);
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
    dl_iterate_phdr(FindCxxLibrary, nullptr);
    if (!AllocationsAreCounted()) return false;
    engine::InstallAllocationCounter(&AllocationCount);
    return true;
}

[[maybe_unused]] const bool gInstalled = InstallCounter();

}  // namespace
