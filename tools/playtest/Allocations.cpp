#include "playtest/Allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::int64_t> allocations = 0;

}  // namespace

std::int64_t Playtest::AllocationCount() {
    return allocations;
}

#ifndef __SANITIZE_ADDRESS__

// The library's other forms of `new` call these two, and all of its forms of `delete` call free.

void* operator new(std::size_t size, std::align_val_t alignment) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    void* memory = nullptr;
    const std::size_t boundary = std::max(static_cast<std::size_t>(alignment), sizeof memory);
    if (posix_memalign(&memory, boundary, std::max<std::size_t>(size, 1)) != 0) throw std::bad_alloc();
    return memory;
}

void* operator new(std::size_t size) {
    return operator new (size, std::align_val_t{alignof(std::max_align_t)});
}

#endif
