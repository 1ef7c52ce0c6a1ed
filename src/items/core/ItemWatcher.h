#pragma once
// Watchers of owned items for the red-point logic: an item watcher holds while the
// player owns at least a number of one item (an item never owned is watched at count
// 0); an item list watcher holds while every pair of a list holds. Both report only
// when their answer flips, and start false.

#include "items/core/ItemNum.h"
#include "player/watchers/ConditionWatcher.h"
#include "player/watchers/WatcherContainer.h"

#include <memory>
#include <vector>

namespace Vek::Module::Inventory {

class Item;
class ItemModel;

class ItemWatcher final : public Watcher::ConditionWatcher {
public:
    ItemWatcher(ItemModel& model, int itemId, int number, Watcher::WatcherAction action);
    ~ItemWatcher() override;

    void onCompare() override;
    // The watched item id; 0 without an item.
    int id() const override;
    void clear() override;

private:
    std::shared_ptr<Item> _item;
    int listener_ = -1;
};

// One item watcher per pair, keyed by item id: a second pair of the same id is not added.
class ItemListWatcher final : public Watcher::WatcherContainer {
public:
    ItemListWatcher(ItemModel& model, const std::vector<ItemNum>& items, Watcher::WatcherAction action);
};

} // namespace Vek::Module::Inventory
