#include "items/core/AssembleWatcher.h"

#include "items/core/ItemKinds.h"
#include "items/core/ItemSignals.h"

#include <algorithm>

namespace Vek::Module::Inventory {

AssembleWatcher::AssembleWatcher() : assembleChange(std::make_shared<AssembleChangeSignal>()) {}

AssembleWatcher::Group* AssembleWatcher::GroupOf(const Item& item) {
    if (!dynamic_cast<const ShardItem*>(&item) || !item.itemConfig) return nullptr;
    switch (item.itemConfig->type()) {
        case kEquipShardType:
            return &equip_;
        case kHeroShardType:
            return &hero_;
        case kSealShardType:
            return item.Color() <= kHighestWatchedSealColour ? &seal_ : nullptr;
        default:
            return nullptr;
    }
}

void AssembleWatcher::AddItem(Item& item) {
    if (Group* group = GroupOf(item)) {
        auto* shard = dynamic_cast<ShardItem*>(&item);
        if (std::find(group->shards.begin(), group->shards.end(), shard) == group->shards.end())
            group->shards.push_back(shard);
        group->dirty = true;
    } else if (breakableEquipment && breakableEquipment(item)) {
        ++bcount;
    }
}

void AssembleWatcher::RemoveItem(Item& item) {
    if (Group* group = GroupOf(item)) {
        std::erase(group->shards, dynamic_cast<ShardItem*>(&item));
        group->dirty = true;
    } else if (breakableEquipment && breakableEquipment(item)) {
        --bcount;
    }
}

void AssembleWatcher::UpdateItem(Item& item) {
    if (Group* group = GroupOf(item)) group->dirty = true;
}

void AssembleWatcher::Check() {
    bool changed = false;
    for (Group* group : {&equip_, &hero_, &seal_}) {
        if (!group->dirty) continue;
        changed = true;
        group->dirty = false;
        group->count = 0;
        for (const ShardItem* shard : group->shards) {
            const int per = shard->assembleConfig ? shard->assembleConfig->itemCount() : 0;
            if (per > 0) group->count += static_cast<int>(shard->Count() / per);
        }
    }
    if (changed) assembleChange->Dispatch(seal_.count + hero_.count + equip_.count, bcount);
}

void AssembleWatcher::Clear() {
    for (Group* group : {&equip_, &hero_, &seal_}) group->shards.clear();
    bcount = 0;
}

} // namespace Vek::Module::Inventory
