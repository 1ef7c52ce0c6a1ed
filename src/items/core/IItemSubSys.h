#pragma once
// What the item model reports to the sub-system of an item's rough kind, at fixed
// points of applying the item messages. Every sub-system is also a service.

#include "core/IModel.h"

#include <cstdint>
#include <memory>

namespace Vek::Module::Inventory {

class Item;
using ItemPtr = std::shared_ptr<Item>;

class IItemSubSys : public Core::IModel {
public:
    // A new item entered the store after the full list.
    virtual void Add(const ItemPtr& item) = 0;
    // The server removed the item; called before the store drops it.
    virtual void Remove(const ItemPtr& item) = 0;
    // An item of the full list being applied.
    virtual void Load(const ItemPtr& item) = 0;
    // Once after the full list.
    virtual void LoadEnd() = 0;
    // The count changed (the new one is set); `pre` is the previous count.
    virtual void ChangeCount(const ItemPtr& item, std::int64_t pre) = 0;
    virtual void ChangePosition(const ItemPtr& item, std::int64_t pre) = 0;
    virtual void PreChangeAttribute(const ItemPtr& item) = 0;
    virtual void ChangeAttribute(const ItemPtr& item) = 0;
    // The item keeps its uid and type row while its item id changes.
    virtual void PreAlter(const ItemPtr& item, std::uint32_t newId) = 0;
    virtual void PostAlter(const ItemPtr& item, std::uint32_t oldId) = 0;
    // Drops every item held before a new full list rebuilds the store, so no stale
    // object survives it; by default the whole state goes, as on a logout.
    virtual void ForgetItems() { Logout(); }
};

} // namespace Vek::Module::Inventory
