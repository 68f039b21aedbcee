/*
 * Takes the memory of coroutine frames from one shared pool, where a finished routine's block can
 * serve a later one.
 */
#include "platform/scene/Routine.h"

#include <memory_resource>

namespace Platform {
namespace {

std::pmr::memory_resource& FrameMemory() {
#ifdef __SANITIZE_ADDRESS__
    // Recycling would hide a use after free.
    return *std::pmr::new_delete_resource();
#else
    // The pool has no locks, so routines must not be created or destroyed on several threads at
    // once.
    static std::pmr::unsynchronized_pool_resource pool;
    return pool;
#endif
}

}  // namespace

void* Routine::promise_type::operator new(size_t size) {
    return FrameMemory().allocate(size);
}

void Routine::promise_type::operator delete(void* memory, size_t size) {
    FrameMemory().deallocate(memory, size);
}

}  // namespace Platform
