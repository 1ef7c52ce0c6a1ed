#pragma once
// An equipment item: a separate item a hero wears in one of six wear slots. Its
// attribute words carry the enhance level, the signet type and level and the
// awakening level (word 0), then 64-bit refine keys in word pairs: four 16-bit refine
// ids each, the first key the refine attributes it has, the second a pending temper
// result. From them and its rows it computes its attribute totals and battle point,
// each behind its dirty bit.
//
// The totals include the jewels mounted in its sockets (or, for another player's
// piece, the jewels its words describe).

#include "items/core/Item.h"
#include "items/core/ItemTableRows.h"
#include "items/equipment/EquipmentTableRows.h"
#include "items/jewels/IJewel.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vek::Core::PB {
class ItemAssembleConfig;
}
namespace Vek::Module::Props {
class Prop;
}

namespace Vek::Module::Inventory {

class ItemAssembleSet;

using PropPtr = std::shared_ptr<Props::Prop>;

struct EquipmentItemData {
    std::uint32_t uid = 0;
    std::uint32_t itemId = 0;
    std::int64_t position = 0;
    std::int32_t enhance = 0;
    std::uint32_t stamp = 0;
};

class SubSysJewel;

class EquipmentItem final : public Item, public IJewel {
public:
    static constexpr int DIRTY_JEWEL = 1;
    static constexpr int DIRTY_TOTALPROP = 2;
    static constexpr int DIRTY_ENHANCE = 4;
    static constexpr int AWAKE_MAX = 9;
    static constexpr int AWAKE_SET = 12;

    EquipmentItemData data;
    const EquipmentConfig* eqConfig = nullptr;
    const EquipRefineSet* propConfigSet = nullptr;
    const EnhanceSet* enhConfig = nullptr;
    const ItemPropSet* propConfig = nullptr;
    const ItemEvolveSet* evolveSet = nullptr;
    const Core::PB::ItemProp* baseProp = nullptr;
    const Core::PB::ItemEvolveConfig* evolveCfg = nullptr;
    const SubSysJewel* jewelSys = nullptr;
    const SignetSet* signetConfig = nullptr;
    // The piece's recipes of break (branch 0), melt (1) and disruption (2).
    const Core::PB::ItemAssembleConfig* assemblecfg = nullptr;
    const Core::PB::ItemAssembleConfig* hearthcfg = nullptr;
    const Core::PB::ItemAssembleConfig* disruptCfg = nullptr;
    // Refine attributes, propMaxNum per group (group 0 first); an empty place is a null attribute.
    std::vector<PropPtr> props;
    // Parallel to props: the row, the shared default row for an empty place, or none.
    std::vector<const EquipRefineConfig*> refinepropConfig;
    int propMaxNum = 0;
    // The count a piece shows where it stands for a material (the pieces of its id held);
    // an equipment icon colours the required count by it. A piece's own count is always 1.
    std::int64_t FakeCount = 0;

    EquipmentItem();

    std::uint32_t Key() const override { return data.uid; }
    std::uint32_t ItemId() const override { return data.itemId; }
    std::uint32_t UniqueId() const override { return data.uid; }
    void UniqueId(std::uint32_t uid) override { data.uid = uid; }
    std::int64_t Count() const override { return 1; }
    std::int64_t Position() const override { return data.position; }
    std::uint32_t TimeStamp() const override { return data.stamp; }
    int AwakeLevel() const override { return awakeLevel_; }
    void AwakeLevel(int level);
    int Enhance() const { return data.enhance; }
    int SignetType() const { return signetType_; }
    int SignetLevel() const { return signetLevel_; }
    std::uint32_t EquipHero() const { return static_cast<std::uint32_t>(data.position >> 16); }
    int EquipSlot() const { return itemTypeConfig ? itemTypeConfig->info() : 0; }
    int EquipGrade() const { return eqConfig ? eqConfig->grade() : 0; }
    // The equipment row's scale of enhance attributes and of the enhance cost (0 without a row).
    float EnhancePropFactor() const { return eqConfig ? eqConfig->propMulti() : 0.0f; }
    float EnhanceCostFactor() const { return eqConfig ? eqConfig->costMulti() : 0.0f; }
    // The picture of the equipment windows.
    std::string FullImage() const { return eqConfig ? eqConfig->fullpic() : std::string(); }
    // The signet row of the piece: its type, level and the low 16 bits of its position.
    const SignetConfig* OwnsingetConfig() const;
    // The awakened name of a piece of an awakening set, else the item row's name.
    std::string FullName() const override;
    bool HasTempProps() const { return static_cast<int>(props.size()) > propMaxNum; }
    // The default row that stands for an empty refine place.
    static const EquipRefineConfig* DefaultRefine();

    const std::vector<PropPtr>& EnhanceProp();
    const std::vector<PropPtr>& EnhancePropNext();
    int BattlePoint();
    // The battle point with the pending temper result in place of the current group.
    int RefineBattlePoint();
    // Re-reads the number of refine attributes per group from the equipment row.
    void SetPropsMaxNum() { propMaxNum = eqConfig ? eqConfig->propMaxNum() : 0; }
    // The non-zero attributes of the totals.
    std::vector<PropPtr> TotalProp();

    // One jewel word per socket, from the mounted jewels unless words were given.
    Details JewelDetails() override;
    void JewelDetails(const Details& words) override;
    bool HasAssembleRow(int branch) const override;
    // Takes the piece's rows of branches 0 to 2 from `recipes`, in table order; other
    // branches are skipped.
    void AttachAssembleRows(const ItemAssembleSet* recipes);
    int EquipSocket() const override { return eqConfig ? eqConfig->slots() : 0; }

    void ApplyAttrs(const std::vector<std::uint32_t>& attrs) override;
    void AlterItem(const Core::PB::ItemConfig* row) override;
    // The enhance level in bits 16 to 31.
    void ApplyCompact(std::uint64_t word) override;
    void SetDirty(bool) override { dirtyFlag_ |= DIRTY_JEWEL | DIRTY_TOTALPROP; }
    void SetDirty(int flag) { dirtyFlag_ |= flag; }

protected:
    void StorePosition(std::int64_t position) override { data.position = position; }
    void StoreTimeStamp(std::uint32_t stamp) override { data.stamp = stamp; }
    void PrioGen() override;

private:
    void AddRefineGroup(std::uint64_t key);
    void CalcEnhanceProp();
    // The packed word of every mounted jewel at its socket; custom words stay as given.
    void DetailJewel();
    // Fills the raw values of the totals: base, enhance, signet, jewels, then the current
    // refine group, or with `refine` the pending one.
    std::vector<double> TotalValues(bool refine);
    static int BattlePointOf(std::vector<double> values);
    void CalcTotalProp();
    // Refreshes the battle point with the pending temper result.
    void CalcRefineProp();

    void AddJewels(std::vector<double>& values) const;

    Details jewelDetail_{};
    bool bCustomJewel_ = false;
    int dirtyFlag_ = DIRTY_JEWEL | DIRTY_TOTALPROP | DIRTY_ENHANCE;
    int signetType_ = 0;
    int signetLevel_ = 0;
    int awakeLevel_ = 0;
    int battlePoint_ = 0;
    int refineBattlePoint_ = 0;
    std::vector<PropPtr> enhPropCache_;
    std::vector<PropPtr> enhPropNext_;
    std::vector<double> cachedTotalProp_;
};

} // namespace Vek::Module::Inventory
