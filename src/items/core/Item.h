#pragma once
// Every thing the player can own or be shown as a reward or a cost: its identity
// (key, item id, uid), count, position, time stamp, its item and type rows, texts,
// 18 sort keys (one per pack list) and an expiry deadline. The icons see it through
// the icon interface it derives from.

#include "proto/ItemConfig.h"
#include "proto/SingleItemType.h"
#include "widgets/icons/ItemModel.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Module::Inventory {

using SingleItemType = Core::PB::SingleItemType;

class Item : public virtual CommonUI::Item {
public:
    static constexpr int HERO_FIX = 17000;
    static constexpr int kSortKeys = 18;
    // The text between a name and its count.
    static constexpr int kCountSeparatorText = 87;

    // Shared rows of the configuration tables; either may be absent.
    const Core::PB::ItemConfig* itemConfig = nullptr;
    const SingleItemType* itemTypeConfig = nullptr;

    virtual std::uint32_t ItemId() const = 0;
    virtual std::uint32_t UniqueId() const { return 0; }
    virtual void UniqueId(std::uint32_t) {}
    using CommonUI::Item::Count;
    // The plain property: stores the count without marking the sort keys.
    void Count(std::int64_t count) { StoreCount(count); }
    std::int64_t Position() const override { return 0; }
    void Position(std::int64_t position) { StorePosition(position); }
    virtual std::uint32_t TimeStamp() const { return 0; }
    void TimeStamp(std::uint32_t stamp) { StoreTimeStamp(stamp); }

    std::string AssetName() const override;
    std::optional<int> IconStyle() const override;
    int ItemTypeId() const override;
    int InfoStyle() const;
    int Color() const override;
    int Price() const;
    std::string Description() const override;
    std::string Name() const;
    std::string FullName() const override;
    std::string NumName() const;
    std::string HtmlName() const override;
    std::string ColorNumName() const;
    int TipStyle() const override;
    const Core::PB::ItemConfig* Config() const { return itemConfig; }
    const SingleItemType* TypeConfig() const { return itemTypeConfig; }
    bool HasSource() const { return itemConfig && !itemConfig->source.empty(); }

    void SetCount(std::int64_t count) override;
    void SetPosition(std::int64_t position);
    // Stores the stamp and, for an item row with a lifetime, computes the deadline.
    void SetTimestamp(std::uint32_t stamp);
    void NotifyChange();
    // Switches to another item row in place; the type row stays.
    virtual void AlterItem(const Core::PB::ItemConfig* row);
    virtual void ApplyAttrs(const std::vector<std::uint32_t>& attrs);
    // The fields a compact word carries above the item id (equipment and jewels).
    virtual void ApplyCompact(std::uint64_t) {}
    virtual void SetDirty(bool) {}
    // What the pack's break and disruption lists ask of the rich kinds: whether the
    // factory attached a recipe row of that branch (-1: a horse's use row of any branch), and the
    // awakening level of equipment.
    virtual bool HasAssembleRow(int /*branch*/) const { return false; }
    virtual int AwakeLevel() const { return 0; }

    std::uint64_t SortPrio(int n);
    bool Expired() const override { return expired; }
    std::uint32_t ExpireTime() const { return expireTime; }
    void SetExpire(bool flag);
    // Whole seconds until the deadline; 0 when none is set or it has passed.
    int LeftTime() const;

protected:
    virtual void StoreCount(std::int64_t) {}
    virtual void StorePosition(std::int64_t) {}
    virtual void StoreTimeStamp(std::uint32_t) {}
    // Rebuilds the sort keys; kinds call the base first, then set their own.
    virtual void PrioGen();

    bool prioDirty = true;
    std::array<std::uint64_t, kSortKeys> prioTable{};
    std::uint32_t expireTime = 0;
    bool expired = false;
};

} // namespace Vek::Module::Inventory
