#pragma once
// A jewel: a separate item mounted into a socket of an equipment item or an accessory.
// Its attribute words carry its experience and level (word 0) and, optionally, its
// craft points and promotion flags (word 1). The level grows along the experience
// table (constant 64, cumulative thresholds), the craft level along its craft row; a
// mounted jewel adds its base attributes raised by its craft bonus and the attributes
// of its opened promotion slots.

#include "items/core/Item.h"
#include "items/core/ItemTableRows.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Vek::Module::Props {
class Prop;
}

namespace Vek::Module::Inventory {

using PropPtr = std::shared_ptr<Props::Prop>;

struct JewelItemData {
    std::uint32_t uid = 0;
    std::uint32_t itemId = 0;
    std::uint32_t stamp = 0;
    std::int64_t position = 0;
    std::uint32_t experience = 0;
    std::uint32_t level = 0;
    std::int32_t crpoint = 0;
    std::int32_t crlevel = 0;
    std::int32_t crnowlv = 0;
    std::array<bool, 3> promotedProp{};
    std::int32_t promotedPropLevel = 0;
};

class JewelItem final : public Item {
public:
    static constexpr int DIRTY_PROP = 1;
    static constexpr int DIAMOND_LEVEL = 15;
    static constexpr int DIAMOND_PROP_COUNT = 3;
    using Flags = std::array<bool, DIAMOND_PROP_COUNT>;

    std::optional<JewelItemData> data{JewelItemData{}};
    // The experience thresholds T[0..n-1] of constant 64.
    std::vector<std::int32_t> jewelexp;
    const ItemPropSet* propConfig = nullptr;
    const DiamondsSet* diamondConfig = nullptr;
    const Core::PB::ItemCraftConfig* craftConf = nullptr;
    const Core::PB::ItemConfineConfig* confinecfg = nullptr;

    std::uint32_t Key() const override { return data ? data->uid : 0; }
    std::uint32_t ItemId() const override;
    std::uint32_t UniqueId() const override { return data ? data->uid : 0; }
    void UniqueId(std::uint32_t uid) override {
        if (data) data->uid = uid;
    }
    std::int64_t Count() const override { return 1; }
    std::int64_t Position() const override { return data ? data->position : 0; }
    std::uint32_t TimeStamp() const override { return data ? data->stamp : 0; }

    std::uint32_t TotalExp() const { return data ? data->experience : 0; }
    int Level() const { return data ? static_cast<int>(data->level) : 0; }
    // Experience within the current level and the span of that level; both 0 at full level.
    int Exp() const;
    int LevelExp() const;
    int CraftLevel() const { return data ? data->crlevel : 0; }
    void CraftLevel(int level) {
        if (data) data->crlevel = level;
    }
    int TotalCraftPoint() const { return data ? data->crpoint : 0; }
    int LevelCraftPoint() const { return data ? data->crnowlv : 0; }
    int CraftColor() const { return (CraftLevel() - 1) / 3 + 3; }
    int CraftStar() const { return CraftLevel() == 0 ? 0 : (CraftLevel() - 1) % 3 + 1; }
    float CraftPowerup() const;
    int SignPromotProp() const;
    int SignPromotPropMax() const;
    Flags PromotedPropOpened() const { return data ? data->promotedProp : Flags{}; }
    int PromotedPropLevel() const { return data ? data->promotedPropLevel : 0; }
    std::uint32_t PromotedProp() const;
    static Flags DecodePromotedProps(std::uint32_t bits);
    void DecodePromotedPropAndLevel(std::uint32_t bits);
    // Null without an attribute row for the current item id.
    const std::vector<PropPtr>* BaseProp();
    std::vector<PropPtr> PromotedProps() const;
    std::vector<PropPtr> TotalPromotedProps() const;
    std::uint32_t JewelMin() const;
    int Socket() const;
    std::int64_t TargeUid() const;
    // What a mounted jewel gives its host: each base attribute × (1 + craft bonus), then
    // the promotion attributes.
    std::vector<PropPtr> MountedProps();

    void ApplyAttrs(const std::vector<std::uint32_t>& attrs) override;
    void AlterItem(const Core::PB::ItemConfig* row) override;
    // Level in bits 32 to 39, experience in bits 40 to 63.
    void ApplyCompact(std::uint64_t word) override;
    void SetDirty(bool) override { dirty_ |= DIRTY_PROP; }

protected:
    void StorePosition(std::int64_t position) override {
        if (data) data->position = position;
    }
    void StoreTimeStamp(std::uint32_t stamp) override {
        if (data) data->stamp = stamp;
    }
    void PrioGen() override;

private:
    void CacheProp();
    // The promotion attributes of mode m over the flags, in the display form or the applied one.
    std::vector<PropPtr> Promotions(bool display) const;

    int dirty_ = DIRTY_PROP;
    std::vector<PropPtr> cachedProp_;
    bool hasProp_ = false;
};

} // namespace Vek::Module::Inventory
