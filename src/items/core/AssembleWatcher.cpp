/*
 * Keeps lists of watched shards and recounts possible assemblies only for groups that changed.
 * AddItem, RemoveItem and UpdateItem find the group through GroupOf and mark it dirty; Check does
 * the counting and sends one signal for all groups together. Breakable equipment is counted
 * directly in bcount as items come and go.
 */
#include "items/core/AssembleWatcher.h"

#include "items/core/ItemKinds.h"
#include "items/core/ItemSignals.h"

#include <algorithm>

namespace Vek::Module::Inventory {

AssembleWatcher::AssembleWatcher() : assembleChange(std::make_shared<AssembleChangeSignal>()) {}

// Each group points at this object's own members, so writing through a returned copy changes the
// watcher. GroupOf relies on this order by index.
std::array<AssembleWatcher::Group, 3> AssembleWatcher::Groups() {
    return {Group{&equipShard, &assemEquip, &dirtyEquip}, Group{&heroShard, &assemHero, &dirtyHero},
            Group{&sealshard, &assemSeal, &dirtySeal}};
}

std::optional<AssembleWatcher::Group> AssembleWatcher::GroupOf(const Item& item) {
    if (!dynamic_cast<const ShardItem*>(&item) || !item.itemConfig) return std::nullopt;
    const std::array<Group, 3> groups = Groups();
    switch (item.itemConfig->type()) {
        case kEquipShardType:
            return groups[0];
        case kHeroShardType:
            return groups[1];
        case kSealShardType:
            // Seal shards of colour 3 are still watched, those of colour 4 are not.
            return item.Color() <= kHighestWatchedSealColour ? std::optional<Group>(groups[2]) : std::nullopt;
        default:
            return std::nullopt;
    }
}

void AssembleWatcher::AddItem(Item& item) {
    if (const std::optional<Group> group = GroupOf(item)) {
        auto* shard = dynamic_cast<ShardItem*>(&item);
        // A shard added twice is listed once, otherwise its recipes would count double.
        if (std::find(group->shards->begin(), group->shards->end(), shard) == group->shards->end())
            group->shards->push_back(shard);
        *group->dirty = true;
    } else if (breakableEquipment && breakableEquipment(item)) {
        ++bcount;
    }
}

// The lists hold plain pointers, so a shard must be removed while it is alive and its type and
// colour still lead to the same group.
void AssembleWatcher::RemoveItem(Item& item) {
    if (const std::optional<Group> group = GroupOf(item)) {
        std::erase(*group->shards, dynamic_cast<ShardItem*>(&item));
        *group->dirty = true;
    } else if (breakableEquipment && breakableEquipment(item)) {
        --bcount;
    }
}

void AssembleWatcher::UpdateItem(Item& item) {
    if (const std::optional<Group> group = GroupOf(item)) *group->dirty = true;
}

void AssembleWatcher::Check() {
    bool changed = false;
    for (const Group& group : Groups()) {
        if (!*group.dirty) continue;
        changed = true;
        *group.dirty = false;
        *group.count = 0;
        for (const ShardItem* shard : *group.shards) {
            const int per = shard->assembleConfig ? shard->assembleConfig->itemCount() : 0;
            // Whole recipes are counted for each stack: 25 shards at 10 a recipe give 2. The test
            // above also keeps a zero item count from dividing.
            if (per > 0) *group.count += static_cast<int>(shard->Count() / per);
        }
    }
    // Groups that were not dirty add their earlier count, so the total covers all three.
    if (changed) assembleChange->Dispatch(assemSeal + assemHero + assemEquip, bcount);
}

void AssembleWatcher::Clear() {
    for (const Group& group : Groups()) group.shards->clear();
    bcount = 0;
}

} // namespace Vek::Module::Inventory
