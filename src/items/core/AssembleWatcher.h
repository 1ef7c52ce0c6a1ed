#pragma once
// Follows the shards in the pack and counts how many recipes the player could
// assemble now (equipment, hero and seal shards), and how many enhanced pack
// equipment items could be broken, for the red points of the forge and home city.

#include "core/Hook.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Vek::Module::Inventory {

class AssembleChangeSignal;
class Item;
class ShardItem;

class AssembleWatcher {
public:
    static constexpr int kEquipShardType = 33;
    static constexpr int kHeroShardType = 34;
    static constexpr int kSealShardType = 76;
    static constexpr int kHighestWatchedSealColour = 3;

    AssembleWatcher();

    std::shared_ptr<AssembleChangeSignal> assembleChange;
    // An enhanced equipment item with a break recipe; the equipment kind plugs it in.
    Core::Hook<bool(const Item&)> breakableEquipment{"AssembleWatcher.breakableEquipment"};

    void AddItem(Item& item);
    void RemoveItem(Item& item);
    void UpdateItem(Item& item);
    void Check();
    void Clear();

    int AssemEquip() const { return assemEquip; }
    int AssemHero() const { return assemHero; }
    int AssemSeal() const { return assemSeal; }
    bool BreakDot() const { return bcount > 0; }

private:
    // One watched shard group: its shards in the pack, its possible assemblies and
    // whether a shard changed since they were counted.
    struct Group {
        std::vector<ShardItem*>* shards;
        int* count;
        bool* dirty;
    };
    // The groups in counting order: equipment, hero and seal shards.
    std::array<Group, 3> Groups();
    // The group of a shard; none for items not watched.
    std::optional<Group> GroupOf(const Item& item);

    std::vector<ShardItem*> equipShard, heroShard, sealshard;
    int assemEquip = 0, assemHero = 0, assemSeal = 0;
    bool dirtyEquip = false, dirtyHero = false, dirtySeal = false;
    int bcount = 0;
};

} // namespace Vek::Module::Inventory
