#pragma once
// A horse soul: a counted item that sits in one soul slot of a horse and adds one
// attribute per soul level, plus its row's hole attribute while its slot is an
// awakening hole of the horse. Its attribute word carries the level (bits 24-31)
// and the experience (bits 0-23).

#include "items/core/Item.h"
#include "items/horses/HorseTableRows.h"
#include "proto/ItemConfineConfig.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vek::Module::Props {
class Prop;
}

namespace Vek::Module::Horse {

struct HorseSoulItemData {
    std::uint32_t uid = 0;
    std::uint32_t itemId = 0;
    std::int64_t position = 0;
    std::uint32_t stamp = 0;
    std::int64_t Count = 1;
};

class HorseSoulItem final : public Inventory::Item, public CommonUI::HorseSoulItem {
public:
    // The soul type that the item-type row's info column carries above this base.
    static constexpr int kSoulTypeBase = 50;

    HorseSoulItemData data;
    const HorseSoulConfig* horseSoulConfig = nullptr;
    const HorseSoulSet* soulConfigs = nullptr;
    const Core::PB::ItemConfineConfig* confinecfg = nullptr;
    // The row's attribute of the current level (shared with the row), or empty.
    std::vector<std::shared_ptr<Props::Prop>> props;
    int experiments = 0;
    bool haveHole = false;

    std::uint32_t Key() const override { return data.uid; }
    std::uint32_t ItemId() const override { return data.itemId; }
    std::uint32_t UniqueId() const override { return data.uid; }
    void UniqueId(std::uint32_t uid) override { data.uid = uid; }
    std::int64_t Count() const override { return data.Count; }
    std::int64_t Position() const override { return data.position; }
    std::uint32_t TimeStamp() const override { return data.stamp; }

    int level() const override { return level_; }
    std::optional<std::vector<CommonUI::Prop>> Props() const override;
    void level(int value) { level_ = value; }
    bool isTopLevel() const;
    int SoulType() const;
    // The row's hole attribute, or none.
    std::shared_ptr<Props::Prop> propEx() const;

    void ApplyAttrs(const std::vector<std::uint32_t>& attrs) override;
    void AlterItem(const Core::PB::ItemConfig* row) override;
    // -1 keeps the level; a level outside the row's levels leaves the attribute as it was.
    void SetSoulProp(int soulLevel);

protected:
    void StoreCount(std::int64_t count) override { data.Count = count; }
    void StorePosition(std::int64_t position) override { data.position = position; }
    void StoreTimeStamp(std::uint32_t stamp) override { data.stamp = stamp; }
    void PrioGen() override;

private:
    int level_ = 1;
};

} // namespace Vek::Module::Horse
