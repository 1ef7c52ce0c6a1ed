/*
 * Ties an item's change signal to a number condition: each change runs onCompare, which feeds the
 * current count to the condition. The list watcher makes such a watcher for each pair and passes
 * their answers to its container, which joins them with AND.
 */
#include "items/core/ItemWatcher.h"

#include "items/core/Item.h"
#include "items/core/ItemModel.h"

namespace Vek::Module::Inventory {

ItemWatcher::ItemWatcher(ItemModel& model, int itemId, int number, Watcher::WatcherAction action)
    : ConditionWatcher(number, ">=", std::move(action)), _item(model.GetItemOrMake(itemId)) {
    // The listener captures this, so clear, which the destructor also calls, has to remove it
    // before the watcher goes.
    if (_item) listener_ = _item->OnItemChange.Add([this] { onCompare(); });
}

ItemWatcher::~ItemWatcher() { clear(); }

void ItemWatcher::onCompare() {
    if (_item) _condition.compare(static_cast<std::int32_t>(_item->Count()));
}

int ItemWatcher::id() const { return _item ? static_cast<int>(_item->ItemId()) : 0; }

void ItemWatcher::clear() {
    // The signal belongs to the item, so the listener is removed before the item is let go. A
    // repeated clear finds -1 and no item, and removes nothing.
    if (_item && listener_ >= 0) _item->OnItemChange.Remove(listener_);
    listener_ = -1;
    _item.reset();
    _action = nullptr;
}

ItemListWatcher::ItemListWatcher(ItemModel& model, const std::vector<ItemNum>& items,
                                 Watcher::WatcherAction action)
    : WatcherContainer(std::move(action), Watcher::ContainerType::AND) {
    for (const ItemNum& pair : items)
        addWatcher(std::make_shared<ItemWatcher>(
            model, pair.id, pair.num, [this](bool answer, int child) { onAction(answer, child); }));
}

} // namespace Vek::Module::Inventory
