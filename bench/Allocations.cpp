#include "bench/Allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> g_allocations{0};

}  // namespace

namespace bench {

std::size_t heapAllocations() {
    return g_allocations.load(std::memory_order_relaxed);
}

}  // namespace bench

// Counts every allocation of the process, so a frame's share can be reported; the library's
// other forms of `new` (arrays, nothrow) and of `delete` come through these. The compiler sees
// malloc and free meet across the replaced operators and mistakes them for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#pragma GCC diagnostic pop
