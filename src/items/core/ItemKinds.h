#pragma once
// The simple item kinds: stacks under one item id, single pieces with a uid,
// shards, chests and agates with their use recipes, currencies, hero cards, owned
// heroes shown as items, and the shared placeholder that stands for ids no class can build.

#include "items/core/HeroRoster.h"
#include "items/core/Item.h"
#include "proto/ItemAssembleConfig.h"

#include <cstdint>
#include <memory>

namespace Vek::Module::Inventory {

struct StackableItemData {
    std::uint32_t itemId = 0;
    std::int64_t count = 0;
    std::uint32_t stamp = 0;
};

class StackableItem : public Item {
public:
    StackableItemData data;

    std::uint32_t Key() const override { return data.itemId; }
    std::uint32_t ItemId() const override { return data.itemId; }
    std::int64_t Count() const override { return data.count; }
    std::uint32_t TimeStamp() const override { return data.stamp; }

protected:
    // Only a different count is a change worth telling the icons.
    void StoreCount(std::int64_t count) override;
    void StoreTimeStamp(std::uint32_t stamp) override { data.stamp = stamp; }
};

struct SeparateItemData {
    std::uint32_t uid = 0;
    std::uint32_t itemId = 0;
    std::uint32_t stamp = 0;
};

class SeparateItem : public Item {
public:
    SeparateItemData data;

    std::uint32_t Key() const override { return data.uid; }
    std::uint32_t ItemId() const override { return data.itemId; }
    std::uint32_t UniqueId() const override { return data.uid; }
    void UniqueId(std::uint32_t uid) override { data.uid = uid; }
    std::int64_t Count() const override { return 1; }
    std::uint32_t TimeStamp() const override { return data.stamp; }
    void AlterItem(const Core::PB::ItemConfig* row) override;

protected:
    void StoreTimeStamp(std::uint32_t stamp) override { data.stamp = stamp; }
};

class ShardItem : public StackableItem, public CommonUI::ShardItem {
public:
    const Core::PB::ItemAssembleConfig* assembleConfig = nullptr;
    const Core::PB::ItemConfig* targetItemConfig = nullptr;

    std::string Description() const override;
    std::optional<std::int64_t> AssembleCount() const override;

protected:
    void PrioGen() override;
};

// A chest (rough kinds 8 and 15): a stack whose use recipe's itemCount is the number
// of chests one opening consumes; no recipe, no opening.
class ChestItem final : public StackableItem {
public:
    const Core::PB::ItemAssembleConfig* UseConfig = nullptr;
};

// An agate (rough kind 6): a separate piece with a step and a maximum step (the item
// row's first two infos, 0 without them) and the use recipe of its id.
class AgateItem final : public SeparateItem {
public:
    const Core::PB::ItemAssembleConfig* UseConfig = nullptr;

    int AgateStep() const { return Info(0); }
    int AgateStepMax() const { return Info(1); }

private:
    int Info(std::size_t index) const {
        return itemConfig && index < itemConfig->infos.size() ? itemConfig->infos[index] : 0;
    }
};

class CurrencyItem : public Item {
public:
    std::uint32_t Key() const override { return ItemId(); }
    std::uint32_t ItemId() const override { return itemConfig ? itemConfig->id() : 0u; }
    std::int64_t Count() const override { return count_; }

protected:
    // Every write notifies: the account mirrors each one.
    void StoreCount(std::int64_t count) override;

private:
    std::int64_t count_ = 0;
};

class HeroItem : public Item, public CommonUI::HeroItem {
public:
    std::uint32_t Key() const override { return 0; }
    std::uint32_t ItemId() const override { return itemConfig ? itemConfig->id() : 0u; }
    std::int64_t Count() const override { return count_; }
    int StarColor() const override { return 0; }
    int StarCount() const override { return 0; }
    virtual int Potential() const { return 0; }

protected:
    void StoreCount(std::int64_t count) override { count_ = count; }

private:
    std::int64_t count_ = 0;
};

// An owned hero shown as an item (reward lists that return heroes, break lists).
class AdapterHeroItem final : public HeroItem {
public:
    explicit AdapterHeroItem(std::shared_ptr<HeroInfo> hero) : hero_(std::move(hero)) {}

    const std::shared_ptr<HeroInfo>& Hero() const { return hero_; }
    // The hero as it stands now: its keys are made again and its watchers told.
    void Hero(std::shared_ptr<HeroInfo> hero);
    std::uint32_t Key() const override { return hero_ ? hero_->uid : 0u; }
    std::uint32_t UniqueId() const override { return Key(); }
    std::uint32_t ItemId() const override {
        return hero_ ? static_cast<std::uint32_t>(HERO_FIX + hero_->id) : 0u;
    }
    std::int64_t Count() const override { return 1; }
    std::string FullName() const override { return hero_ ? hero_->name : std::string(); }
    int Color() const override { return hero_ ? hero_->color : 0; }
    std::string AssetName() const override { return hero_ ? hero_->AssetHead : std::string(); }
    int StarColor() const override { return hero_ ? hero_->starColor : 0; }
    int StarCount() const override { return hero_ ? hero_->starLevel : 0; }
    int Potential() const override { return hero_ ? hero_->potential : 0; }
    int TipStyle() const override { return 4; }

protected:
    void PrioGen() override;

private:
    std::shared_ptr<HeroInfo> hero_;
};

// Answers 0 and empty everywhere and ignores every write; callers test for it by class.
class ItemFake final : public Item {
public:
    std::uint32_t Key() const override { return 0; }
    std::uint32_t ItemId() const override { return 0; }
    std::int64_t Count() const override { return 0; }
    std::string AssetName() const override { return {}; }
    void SetCount(std::int64_t) override {}
    void AlterItem(const Core::PB::ItemConfig*) override {}
};

// The placeholder, or nothing at all.
bool IsPlaceholder(const Item* item);

} // namespace Vek::Module::Inventory
