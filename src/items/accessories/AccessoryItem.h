#pragma once
// One of a hero's three accessories. Not a store item: its hero's records bring its
// enhance level and its refine words (two attributes in each: id in bits 0-6 and value
// in bits 7-15, then again from bit 16), one per refine slot 0 to 4. Its totals are
// the row of its enhance level, its mounted jewels and its refine attributes; its
// battle points come from the hero attribute formula over those.

#include "items/accessories/AccessoryTableRows.h"
#include "items/core/Item.h"
#include "items/jewels/IJewel.h"
#include "ui/framework/Hook.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Vek::Module::Props {
class Prop;
class PropSet;
} // namespace Vek::Module::Props

namespace Vek::Module::Inventory {

class SubSysJewel;
using PropPtr = std::shared_ptr<Props::Prop>;

struct AccessoryItemData {
    std::uint32_t uid = 0;
    std::uint32_t itemId = 0;
    std::int64_t position = 0;
    std::int32_t enhance = -1;
};

class AccessoryItem final : public Item, public IJewel {
public:
    static constexpr int kRefineSlots = 5;

    // Several views follow one accessory at once (its pages and its tempering window).
    UI::Hook OnRefineTemp;
    UI::Hook OnRefineReplace;
    UI::Hook OnBattlePointChange;

    const AccessorySet* accessoryConfigSet = nullptr;
    const SubSysJewel* jewelSys = nullptr;
    AccessoryItemData data;

    std::uint32_t Key() const override { return data.uid; }
    std::uint32_t ItemId() const override { return data.itemId; }
    std::uint32_t UniqueId() const override { return data.uid; }
    void UniqueId(std::uint32_t uid) override { data.uid = uid; }
    std::int64_t Count() const override { return 1; }
    std::int64_t Position() const override { return data.position; }
    std::string AssetName() const override;
    // The picture of the equipment windows.
    std::string FullImage() const;
    int Color() const override;
    std::string FullName() const override;
    std::string HtmlName() const override;

    int Enhance() const { return data.enhance; }
    // A new value re-selects the rows and drops the enhance attributes.
    void Enhance(int level);
    const AccessoryConfig* EConfig(int level) const;
    const AccessoryConfig* enhanceConfig() const { return config_; }
    const AccessoryConfig* nextEnhanceConfig() const { return nextConfig_; }

    // The non-zero totals; stores the battle points and raises OnBattlePointChange.
    std::vector<PropPtr> TotalProp();
    // Adds the totals to `set` (a new one without it) and answers the battle points.
    int CalcTotalProp(Props::PropSet* set);
    int BattlePoint();

    Details JewelDetails() override;
    void JewelDetails(const Details& words) override;
    int EquipSocket() const override { return config_ ? config_->slots() : 0; }

    // The refine words of the hero record: slots whose word holds no attribute keep theirs.
    void ApplyAttrs(const std::vector<std::uint32_t>& words) override;
    void RefineTemp(int slot, std::uint32_t word);
    // Stores the accepted word in the slot, even one without attributes.
    void Refine(int slot, std::uint32_t word);
    void CleanTempRefine();
    const std::map<int, std::vector<PropPtr>>& RefineProps() const { return refineProps_; }
    const std::vector<PropPtr>& TempRefineProp() const { return tempRefineProp_; }
    int TempRefineIndex() const { return tempRefineIndex_; }

    static std::vector<PropPtr> ParseRefine(std::uint32_t word);

private:
    const std::vector<PropPtr>& EnhancePropList();
    const std::vector<PropPtr>& RefinePropList();

    const AccessoryConfig* config_ = nullptr;
    const AccessoryConfig* nextConfig_ = nullptr;
    int battlePoint_ = 0;
    // Reused by every total computation.
    std::shared_ptr<Props::PropSet> cachedTotalProp_;
    std::optional<std::vector<PropPtr>> enhanceProp_;
    bool bCustomJewel_ = false;
    Details jewelDetail_{};
    std::optional<std::vector<PropPtr>> refineProp_;
    std::map<int, std::vector<PropPtr>> refineProps_;
    int tempRefineIndex_ = -1;
    std::vector<PropPtr> tempRefineProp_;
};

} // namespace Vek::Module::Inventory
