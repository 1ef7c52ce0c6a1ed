#pragma once
// Follows the shards in the pack and counts how many recipes the player could
// assemble now (equipment, hero and seal shards), and how many enhanced pack
// equipment items could be broken, for the red points of the forge and home city.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>
#include "core/Hook.h"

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

    int AssemEquip() const { return equip_.count; }
    int AssemHero() const { return hero_.count; }
    int AssemSeal() const { return seal_.count; }
    bool BreakDot() const { return bcount > 0; }

private:
    // One watched shard group: its shards in the pack and its possible assemblies.
    struct Group {
        std::vector<ShardItem*> shards;
        int count = 0;
        bool dirty = false;
    };
    // The group of a shard; null for items not watched.
    Group* GroupOf(const Item& item);

    Group equip_, hero_, seal_;
    int bcount = 0;
};

} // namespace Vek::Module::Inventory
