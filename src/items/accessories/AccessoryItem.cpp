/*
 * Computes one accessory's attributes and battle points from three sources: the table row of its
 * enhance level, its jewels and its refine words. Enhance picks the rows, ApplyAttrs and Refine
 * store the decoded words, and CalcTotalProp adds everything up. The enhance and refine lists are
 * built on first use and kept, so each method that changes a source must reset its list.
 */
#include "items/accessories/AccessoryItem.h"

#include "heroes/core/HeroPropCalculator.h"
#include "items/jewels/JewelItem.h"
#include "items/jewels/SubSysJewel.h"
#include "player/props/Prop.h"
#include "player/props/PropId.h"
#include "player/props/PropSet.h"
#include "player/props/PropStatic.h"
#include "ui/text/StringUtils.h"

namespace Vek::Module::Inventory {
namespace {

// An attribute 87 counts for both defences.
constexpr int kBothDefencesPer = 87;

void AddByRule(std::vector<PropPtr>& list, const PropPtr& prop) {
    if (!prop) return;
    // One attribute 87 of value 0.1 becomes PhyDefPer 0.1 and MagDefPer 0.1; the original entry is
    // not kept.
    if (prop->id() == kBothDefencesPer) {
        list.push_back(Props::Prop::CreateInstance(Props::PropId::PhyDefPer, prop->pvalue()));
        list.push_back(Props::Prop::CreateInstance(Props::PropId::MagDefPer, prop->pvalue()));
        return;
    }
    list.push_back(prop);
}

} // namespace

std::string AccessoryItem::AssetName() const { return FullImage(); }
std::string AccessoryItem::FullImage() const { return config_ ? config_->fullpic() : std::string(); }
int AccessoryItem::Color() const { return config_ ? config_->color() : 0; }
std::string AccessoryItem::FullName() const { return config_ ? config_->accessoryName() : std::string(); }
std::string AccessoryItem::HtmlName() const {
    return config_ ? Utils::StringUtils::AddColor(config_->accessoryName(), Color()) : std::string();
}

// Rows are keyed by item id plus 1000 per level: item 7 at level 3 is row 3007. A negative level,
// such as the initial -1, has no row.
const AccessoryConfig* AccessoryItem::EConfig(int level) const {
    if (!accessoryConfigSet || level < 0) return nullptr;
    return (*accessoryConfigSet)[static_cast<std::int32_t>(data.itemId +
                                                           static_cast<std::uint32_t>(level) * 1000u)];
}

// Rows and cached list are replaced before NotifyChange, so listeners read the new level. A new
// item holds -1, so its first call with 0 still selects rows; setting data.enhance directly would
// make that call return early and leave them unselected.
void AccessoryItem::Enhance(int level) {
    if (level == data.enhance) return;
    enhanceProp_.reset();
    data.enhance = level;
    config_ = EConfig(level);
    nextConfig_ = EConfig(level + 1);
    NotifyChange();
}

const std::vector<PropPtr>& AccessoryItem::EnhancePropList() {
    if (!enhanceProp_) {
        enhanceProp_.emplace();
        if (config_)
            for (const std::int32_t handle : config_->props)
                if (const auto prop = Props::PropStatic::ToProp(handle); prop && prop->pvalue() != 0)
                    AddByRule(*enhanceProp_, prop);
    }
    return *enhanceProp_;
}

const std::vector<PropPtr>& AccessoryItem::RefinePropList() {
    if (!refineProp_) {
        refineProp_.emplace();
        for (const auto& [slot, props] : refineProps_)
            for (const PropPtr& prop : props) AddByRule(*refineProp_, prop);
    }
    return *refineProp_;
}

// A given set is added to, not cleared, so whatever it already holds counts in the battle points
// as well; TotalProp clears its own set first for that reason.
int AccessoryItem::CalcTotalProp(Props::PropSet* given) {
    Props::PropSet own;
    Props::PropSet& set = given ? *given : own;
    for (const PropPtr& prop : EnhancePropList()) set.Plus(*prop);
    if (jewelSys) {
        if (bCustomJewel_) {
            const auto jewels = jewelSys->CalcCustomJewelProp(nullptr, &jewelDetail_);
            const std::vector<double>& values = jewels->rawValues();
            // The raw values are indexed by attribute id, so the position in the vector is the id
            // to add.
            for (std::size_t id = 0; id < values.size(); ++id)
                if (values[id] != 0) set.Plus(static_cast<int>(id), values[id]);
        } else {
            for (const auto& jewel : jewelSys->GetAccessoryJewels(data.position))
                for (const PropPtr& prop : jewel->MountedProps()) set.Plus(*prop);
        }
    }
    for (const PropPtr& prop : RefinePropList()) set.Plus(*prop);
    // The formula works on a copy, which leaves the caller's set with the plain sums.
    std::vector<double> values = set.rawValues();
    Hero::HeroPropCalculator::Calculate(values, 0, 0, Hero::HeroType::None);
    const auto at = static_cast<std::size_t>(Props::PropId::BattlePoints);
    return at < values.size() ? static_cast<int>(values[at]) : 0;
}

std::vector<PropPtr> AccessoryItem::TotalProp() {
    if (!cachedTotalProp_) cachedTotalProp_ = std::make_shared<Props::PropSet>();
    cachedTotalProp_->Clear();
    battlePoint_ = CalcTotalProp(cachedTotalProp_.get());
    // The points are stored before the hook is raised. A handler must not call TotalProp, which
    // would raise the hook again without end; BattlePoint recomputes the figure without raising
    // it.
    OnBattlePointChange.Invoke();
    return cachedTotalProp_->CreateFilterZero();
}

int AccessoryItem::BattlePoint() {
    battlePoint_ = CalcTotalProp(nullptr);
    return battlePoint_;
}

IJewel::Details AccessoryItem::JewelDetails() {
    if (bCustomJewel_) return jewelDetail_;
    // Cleared before each rebuild, so a socket whose jewel was taken out reads 0.
    jewelDetail_.fill(0);
    if (jewelSys)
        for (const auto& jewel : jewelSys->GetAccessoryJewels(data.position)) {
            const int socket = jewel->Socket();
            if (socket >= 0 && socket < kSockets)
                jewelDetail_[static_cast<std::size_t>(socket)] = jewel->JewelMin();
        }
    return jewelDetail_;
}

void AccessoryItem::JewelDetails(const Details& words) {
    jewelDetail_ = words;
    // From here on the given words replace the mounted jewels in the totals too, and no method of
    // this class switches back.
    bCustomJewel_ = true;
}

// Each 16-bit half holds a 7-bit id and a 9-bit value. The word 12805 is 100 * 128 + 5, so its low
// half gives attribute 5 with value 100; its high half has id 0, which means no attribute.
std::vector<PropPtr> AccessoryItem::ParseRefine(std::uint32_t word) {
    std::vector<PropPtr> props;
    for (const int shift : {0, 16}) {
        const auto id = static_cast<int>((word >> shift) & 0x7Fu);
        const auto value = static_cast<float>((word >> (shift + 7)) & 0x1FFu);
        if (id == 0) continue;
        if (auto prop = Props::Prop::CreateByValue(id, value)) props.push_back(std::move(prop));
    }
    return props;
}

void AccessoryItem::ApplyAttrs(const std::vector<std::uint32_t>& words) {
    refineProp_.reset();
    for (std::size_t slot = 0; slot < words.size(); ++slot) {
        auto props = ParseRefine(words[slot]);
        if (!props.empty()) refineProps_[static_cast<int>(slot)] = std::move(props);
    }
}

// Holds a result that awaits confirmation; the stored attributes and the totals stay as they are
// until Refine.
void AccessoryItem::RefineTemp(int slot, std::uint32_t word) {
    tempRefineIndex_ = slot;
    tempRefineProp_ = ParseRefine(word);
    OnRefineTemp.Invoke();
}

void AccessoryItem::Refine(int slot, std::uint32_t word) {
    refineProp_.reset();
    // The pending result is cleared before the hook is raised, so handlers find the stored
    // attributes changed and nothing left to confirm.
    CleanTempRefine();
    refineProps_[slot] = ParseRefine(word);
    OnRefineReplace.Invoke();
}

void AccessoryItem::CleanTempRefine() {
    tempRefineIndex_ = -1;
    tempRefineProp_.clear();
}

} // namespace Vek::Module::Inventory
