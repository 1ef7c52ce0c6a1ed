#pragma once
// Where the battle's short-lived carriers live: buffs, buff stacks and lasting effects are
// made by the hundred in a battle, most of them in a cast's strike, and a battle's objects
// go together as it ends. A freed block is kept for the next object of its size on the same
// thread instead of going back to the heap, and new blocks are cut one after another from
// slabs kept for the process, so the next battle makes its carriers without the heap.

#include <cstddef>

namespace Vek::Module::Battle {

// A base that makes its classes' objects in battle blocks. The classes must not ask for an
// alignment beyond the heap's own.
class BattleBlocks {
public:
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

protected:
    BattleBlocks() = default;
    ~BattleBlocks() = default;
};

} // namespace Vek::Module::Battle
