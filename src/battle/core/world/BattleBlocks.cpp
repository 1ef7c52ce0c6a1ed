#include "battle/core/world/BattleBlocks.h"

#include <array>
#include <new>

namespace Vek::Module::Battle {

namespace {

// Under the address sanitizer every block is the heap's own, so that a use after free is
// still caught instead of landing in a reused block.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kBattleBlocksKept = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kBattleBlocksKept = false;
#else
constexpr bool kBattleBlocksKept = true;
#endif
#else
constexpr bool kBattleBlocksKept = true;
#endif

constexpr std::size_t kBlockGrain = alignof(std::max_align_t);
constexpr std::size_t kLargestKeptBlock = 1024; // larger blocks go to the heap
constexpr std::size_t kBlockSlabBytes = 64 * 1024;

struct FreeBattleBlock {
    FreeBattleBlock* next;
};

struct BlockSize {
    FreeBattleBlock* free = nullptr;
    std::byte* cut = nullptr;
    std::size_t left = 0;
};

// Constant-initialised, so that a thread reaches its own without a guard.
struct ThreadBlocks {
    std::array<BlockSize, kLargestKeptBlock / kBlockGrain> sizes{};
};

thread_local ThreadBlocks threadBlocks;

bool Kept(std::size_t size) { return kBattleBlocksKept && size > 0 && size <= kLargestKeptBlock; }

std::size_t SizeIndex(std::size_t size) { return (size + kBlockGrain - 1) / kBlockGrain - 1; }

} // namespace

void* BattleBlocks::operator new(std::size_t size) {
    if (!Kept(size)) return ::operator new(size);
    const std::size_t index = SizeIndex(size);
    BlockSize& sizes = threadBlocks.sizes[index];
    if (FreeBattleBlock* block = sizes.free) {
        sizes.free = block->next;
        return block;
    }
    const std::size_t blockBytes = (index + 1) * kBlockGrain;
    if (sizes.left < blockBytes) {
        // Kept for the process: its blocks are reused, never handed back.
        sizes.cut = static_cast<std::byte*>(::operator new(kBlockSlabBytes));
        sizes.left = kBlockSlabBytes;
    }
    void* block = sizes.cut;
    sizes.cut += blockBytes;
    sizes.left -= blockBytes;
    return block;
}

void BattleBlocks::operator delete(void* block, std::size_t size) noexcept {
    if (block == nullptr) return;
    if (!Kept(size)) {
        ::operator delete(block);
        return;
    }
    BlockSize& sizes = threadBlocks.sizes[SizeIndex(size)];
    sizes.free = new (block) FreeBattleBlock{sizes.free};
}

} // namespace Vek::Module::Battle
