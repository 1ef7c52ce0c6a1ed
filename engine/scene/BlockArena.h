#pragma once
// Internal to the scene library: where components, routine states and coroutine frames live.
//
// A frame walks thousands of components and resumes thousands of routines, in the order they
// were made. Blocks of one size are cut one after another from large slabs, so what was made
// together lies together and a frame walks memory in order instead of jumping across the
// heap. A freed block is reused by the next one of its size, and once every block of a size
// is free, that size is cut from its first slab again; slabs are kept for the process.

#include <cstddef>
#include <new>

namespace Vek::Engine::detail {

// Under the address sanitizer every block is the heap's own, so that a use after free is
// still caught instead of landing in a reused block.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kBlocksFromArena = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kBlocksFromArena = false;
#else
inline constexpr bool kBlocksFromArena = true;
#endif
#else
inline constexpr bool kBlocksFromArena = true;
#endif

// Components: blocks in whole cache lines, each starting on one, so that a small component
// is one line for the frame to fetch.
void* AllocateComponentBlock(std::size_t size, std::align_val_t alignment);
void FreeComponentBlock(void* block, std::size_t size, std::align_val_t alignment) noexcept;

// Coroutine frames: blocks in steps of 16 bytes.
void* AllocateRoutineBlock(std::size_t size);
void FreeRoutineBlock(void* block, std::size_t size) noexcept;

// Routine states: blocks in whole cache lines, each starting on one, so that the fields a
// frame reads of a state (see RoutineState) lie in one line.
void* AllocateRoutineStateBlock(std::size_t size);
void FreeRoutineStateBlock(void* block, std::size_t size) noexcept;

// For std::allocate_shared of routine states.
template <class T>
struct RoutineAllocator {
    using value_type = T;
    RoutineAllocator() = default;
    template <class U>
    RoutineAllocator(const RoutineAllocator<U>&) noexcept {} // NOLINT: rebinding is implicit
    T* allocate(std::size_t count) { return static_cast<T*>(AllocateRoutineStateBlock(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { FreeRoutineStateBlock(block, count * sizeof(T)); }
    template <class U>
    bool operator==(const RoutineAllocator<U>&) const noexcept {
        return true;
    }
};

} // namespace Vek::Engine::detail
