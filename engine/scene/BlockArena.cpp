#include "engine/scene/BlockArena.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

namespace Vek::Engine::detail {
namespace {

constexpr std::size_t kCacheLine = 64;
constexpr std::size_t kLargestBlock = 1024; // larger blocks go to the heap
constexpr std::size_t kSlabBytes = 64 * 1024;
// Slabs start on a cache line, so a block whose size is a multiple of a line's takes whole
// lines.
constexpr std::align_val_t kSlabAlignment{kCacheLine};

struct FreeBlock {
    FreeBlock* next;
};

// One list of free blocks and one slab being cut per size, a multiple of the grain.
class Arena {
public:
    explicit Arena(std::size_t grain) : grain_(grain), classes_(kLargestBlock / grain) {}

    void* Allocate(std::size_t size) {
        const std::size_t index = ClassOf(size);
        std::lock_guard lock(mutex_);
        SizeClass& sizes = classes_[index];
        ++sizes.live;
        if (FreeBlock* block = sizes.free) {
            sizes.free = block->next;
            return block;
        }
        const std::size_t blockBytes = (index + 1) * grain_;
        if (sizes.left < blockBytes) {
            if (sizes.nextSlab == sizes.slabs.size()) {
                slabs_.emplace_back(static_cast<std::byte*>(::operator new(kSlabBytes, kSlabAlignment)));
                sizes.slabs.push_back(slabs_.back().get());
            }
            sizes.cut = sizes.slabs[sizes.nextSlab++];
            sizes.left = kSlabBytes;
        }
        void* block = sizes.cut;
        sizes.cut += blockBytes;
        sizes.left -= blockBytes;
        return block;
    }

    void Free(void* block, std::size_t size) noexcept {
        std::lock_guard lock(mutex_);
        SizeClass& sizes = classes_[ClassOf(size)];
        if (--sizes.live == 0) {
            // The last block of its size: the size starts over from its first slab. Reused
            // from the list of free blocks, the blocks of a new scene would come in the
            // reverse order of the old scene's teardown, and its frame would walk memory out
            // of order for as long as it lives.
            sizes.free = nullptr;
            sizes.cut = nullptr;
            sizes.left = 0;
            sizes.nextSlab = 0;
            return;
        }
        sizes.free = new (block) FreeBlock{sizes.free};
    }

private:
    struct SizeClass {
        FreeBlock* free = nullptr;
        std::byte* cut = nullptr;
        std::size_t left = 0;
        std::size_t live = 0;
        std::vector<std::byte*> slabs; // cut in this order
        std::size_t nextSlab = 0;
    };
    struct SlabDelete {
        void operator()(std::byte* slab) const noexcept { ::operator delete(slab, kSlabAlignment); }
    };
    std::size_t ClassOf(std::size_t size) const { return (size + grain_ - 1) / grain_ - 1; }

    const std::size_t grain_;
    std::mutex mutex_; // the scene runs on one thread; the lock is cheap insurance
    std::vector<SizeClass> classes_;
    std::vector<std::unique_ptr<std::byte, SlabDelete>> slabs_;
};

// Never destroyed: an object held by a static may be freed after the statics are gone.
Arena& ComponentArena() {
    static auto* arena = new Arena(kCacheLine);
    return *arena;
}

Arena& RoutineArena() {
    static auto* arena = new Arena(alignof(std::max_align_t));
    return *arena;
}

// States apart from frames, so that each kind lies in the order it was made.
Arena& RoutineStateArena() {
    static auto* arena = new Arena(kCacheLine);
    return *arena;
}

bool FromArena(std::size_t size, std::align_val_t alignment) {
    return kBlocksFromArena && size > 0 && size <= kLargestBlock &&
           static_cast<std::size_t>(alignment) <= kCacheLine;
}

std::align_val_t LineAligned(std::align_val_t alignment) {
    return std::max(alignment, std::align_val_t{kCacheLine});
}

} // namespace

void* AllocateComponentBlock(std::size_t size, std::align_val_t alignment) {
    if (!FromArena(size, alignment)) return ::operator new(size, LineAligned(alignment));
    return ComponentArena().Allocate(size);
}

void FreeComponentBlock(void* block, std::size_t size, std::align_val_t alignment) noexcept {
    if (!block) return;
    if (!FromArena(size, alignment))
        ::operator delete(block, LineAligned(alignment)); // clang 14 has no sized delete by default
    else
        ComponentArena().Free(block, size);
}

void* AllocateRoutineBlock(std::size_t size) {
    if (!FromArena(size, std::align_val_t{alignof(std::max_align_t)})) return ::operator new(size);
    return RoutineArena().Allocate(size);
}

void FreeRoutineBlock(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (!FromArena(size, std::align_val_t{alignof(std::max_align_t)}))
        ::operator delete(block);
    else
        RoutineArena().Free(block, size);
}

void* AllocateRoutineStateBlock(std::size_t size) {
    if (!FromArena(size, std::align_val_t{kCacheLine}))
        return ::operator new (size, std::align_val_t{kCacheLine});
    return RoutineStateArena().Allocate(size);
}

void FreeRoutineStateBlock(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (!FromArena(size, std::align_val_t{kCacheLine}))
        ::operator delete (block, std::align_val_t{kCacheLine});
    else
        RoutineStateArena().Free(block, size);
}

} // namespace Vek::Engine::detail
