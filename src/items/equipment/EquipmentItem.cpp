/*
 * Decodes a piece's attribute words into levels and refine rows, then derives its enhance
 * attributes, totals and battle point on demand. Changes only raise dirty bits; the getters
 * recompute what is marked and clear the bit, so a new input to the totals must raise
 * DIRTY_TOTALPROP or old values stay. Totals are summed in an array indexed by attribute id, and
 * the battle point is worked out from a copy of it. The row pointers must be in place before
 * attributes are applied, since decoding looks rows up at once.
 */
#include "items/equipment/EquipmentItem.h"

#include "heroes/core/HeroPropCalculator.h"
#include "items/core/ItemAssembleSet.h"
#include "items/core/PackSortType.h"
#include "items/jewels/JewelItem.h"
#include "items/jewels/SubSysJewel.h"
#include "player/props/Prop.h"
#include "player/props/PropSet.h"
#include "player/props/PropStatic.h"
#include "ui/text/Localized.h"

namespace Vek::Module::Inventory {
namespace {

// Length of the totals array, so attribute ids 0 to 127 have a place.
constexpr std::size_t kValues = 128;
// The place Calculate's result is read from, the last one of the array.
constexpr std::size_t kBattlePoints = 127;
// The awakened name: the awakening level's text, "awakeForge", the joining text, the name.
constexpr int kAwakeNameText = 617, kAwakeJoinText = 128;

// Handles that resolve to nothing are left out, so places do not match those of the input.
std::vector<PropPtr> Scaled(const std::vector<std::int32_t>& handles, float factor) {
    std::vector<PropPtr> props;
    for (const std::int32_t handle : handles)
        if (const auto shared = Props::PropStatic::ToProp(handle)) props.push_back(*shared * factor);
    return props;
}

// Sources that share an id add up in one place; null attributes and ids outside the array are
// ignored.
void Add(std::vector<double>& values, const Props::Prop& prop) {
    if (prop.Null) return;
    const int id = prop.id();
    if (id >= 0 && static_cast<std::size_t>(id) < values.size())
        values[static_cast<std::size_t>(id)] += prop.pvalue();
}

// Item 1001 at level 2 packs to 2 * 65536 + 1001 = 132073 before KeyFormula. The id must fit in 16
// bits or it would run into the level.
std::int32_t AwakeKey(std::uint32_t itemId, int level) {
    return Core::KeyFormula(itemId | static_cast<std::uint32_t>(level) << 16u);
}

} // namespace

EquipmentItem::EquipmentItem() = default;

const EquipRefineConfig* EquipmentItem::DefaultRefine() {
    static const EquipRefineConfig row;
    return &row;
}

// Both rows depend on item id and level together, so this must run again when either changes. It
// raises no dirty bit itself.
void EquipmentItem::AwakeLevel(int level) {
    awakeLevel_ = level;
    evolveCfg = evolveSet ? (*evolveSet)[AwakeKey(data.itemId, level)] : nullptr;
    baseProp = propConfig ? (*propConfig)[AwakeKey(data.itemId, level)] : nullptr;
}

void EquipmentItem::ApplyAttrs(const std::vector<std::uint32_t>& attrs) {
    Item::ApplyAttrs(attrs);
    // A record without words changes nothing but the sort keys.
    if (attrs.empty()) return;
    // For example 0x02310005 reads as enhance 5, signet type 1, signet level 3 and awakening level
    // 2.
    const std::uint32_t word = attrs[0];
    data.enhance = static_cast<std::int32_t>(word & 0xFFFFu);
    signetType_ = static_cast<int>((word >> 16) & 0xFu);
    signetLevel_ = static_cast<int>((word >> 20) & 0xFu);
    AwakeLevel(static_cast<int>(word >> 24));
    // Must come before the groups are read, because AddRefineGroup pads each one up to propMaxNum.
    SetPropsMaxNum();
    refinepropConfig.clear();
    // The low half of a key comes first, and a last word without a partner is ignored.
    for (std::size_t i = 1; i + 1 < attrs.size(); i += 2)
        AddRefineGroup(static_cast<std::uint64_t>(attrs[i]) | static_cast<std::uint64_t>(attrs[i + 1]) << 32);
    props.clear();
    // Every row yields one entry, the default attribute where there is none, so props and
    // refinepropConfig stay parallel.
    for (const EquipRefineConfig* row : refinepropConfig) {
        PropPtr prop = row && row != DefaultRefine() ? Props::PropStatic::ToProp(row->prop()) : nullptr;
        props.push_back(prop ? prop : Props::Prop::GetDefault());
    }
    // Marked before the notice goes out, so a listener that asks for the battle point gets a fresh
    // one.
    dirtyFlag_ |= DIRTY_TOTALPROP | DIRTY_ENHANCE;
    NotifyChange();
}

// Zero ids are skipped and the rest close up: with propMaxNum 4, the ids 7, 0, 9, 0 give the rows
// of 7 and 9 and then two default rows. An id without a row still takes its place, as a null.
void EquipmentItem::AddRefineGroup(std::uint64_t key) {
    int count = 0;
    for (int shift = 0; shift < 64; shift += 16) {
        const auto id = static_cast<std::uint32_t>((key >> shift) & 0xFFFFu);
        if (id == 0) continue;
        const std::int32_t rowKey = Core::KeyFormula(id | data.itemId << 16u);
        refinepropConfig.push_back(propConfigSet ? (*propConfigSet)[rowKey] : nullptr);
        ++count;
    }
    for (; count < propMaxNum; ++count) refinepropConfig.push_back(DefaultRefine());
}

// Level 5 in slot 2 packs to 2 * 65536 + 5 = 131077 before KeyFormula; the next level's row is
// looked up one key further. At the top level there is no such row and the next attributes are
// empty.
void EquipmentItem::CalcEnhanceProp() {
    const std::int32_t key = Core::KeyFormula(static_cast<std::uint32_t>(data.enhance) |
                                              static_cast<std::uint32_t>(EquipSlot()) << 16u);
    const float factor = EnhancePropFactor();
    if (const EnhanceConfig* row = enhConfig ? (*enhConfig)[key] : nullptr)
        enhPropCache_ = Scaled(row->property, factor);
    const EnhanceConfig* next = enhConfig ? (*enhConfig)[key + 1] : nullptr;
    enhPropNext_ = next ? Scaled(next->property, factor) : std::vector<PropPtr>{};
    dirtyFlag_ &= ~DIRTY_ENHANCE;
}

// The reference points into the cache, so its contents change with the next recalculation.
const std::vector<PropPtr>& EquipmentItem::EnhanceProp() {
    if (dirtyFlag_ & DIRTY_ENHANCE) CalcEnhanceProp();
    return enhPropCache_;
}

const std::vector<PropPtr>& EquipmentItem::EnhancePropNext() {
    if (dirtyFlag_ & DIRTY_ENHANCE) CalcEnhanceProp();
    return enhPropNext_;
}

std::vector<double> EquipmentItem::TotalValues(bool refine) {
    std::vector<double> values(kValues, 0.0);
    if (baseProp)
        for (const std::int32_t handle : baseProp->props)
            if (const auto prop = Props::PropStatic::ToProp(handle)) Add(values, *prop);
    for (const PropPtr& prop : EnhanceProp()) Add(values, *prop);
    // Level 0 means no signet, so no row is looked up.
    if (signetLevel_ != 0)
        if (const SignetConfig* signet = OwnsingetConfig())
            for (const std::int32_t handle : signet->props)
                if (const auto prop = Props::PropStatic::ToProp(handle)) Add(values, *prop);
    AddJewels(values);
    // The refine group last: the current one, or the pending one in its place.
    const std::size_t first = refine ? static_cast<std::size_t>(propMaxNum) : 0u;
    const std::size_t end = std::min(props.size(), first + static_cast<std::size_t>(propMaxNum));
    for (std::size_t i = first; i < end; ++i)
        if (props[i]) Add(values, *props[i]);
    return values;
}

const SignetConfig* EquipmentItem::OwnsingetConfig() const {
    const auto slot = static_cast<int>(data.position & 0xFFFF);
    return FindSignet(signetConfig, signetType_, signetLevel_,
                      [slot](int position) { return position == slot; });
}

std::string EquipmentItem::FullName() const {
    const int set = itemConfig ? itemConfig->setId() : 0;
    // Level 2 of an awakening set takes text 619 as its first part.
    if (awakeLevel_ < 1 || set < AWAKE_SET) return Item::FullName();
    const Utils::Localized& texts = Utils::Localized::Instance();
    return texts.Replace(kAwakeNameText + awakeLevel_) + texts.Replace("awakeForge") +
           texts.Replace(kAwakeJoinText) + Item::FullName();
}

void EquipmentItem::AddJewels(std::vector<double>& values) const {
    if (!jewelSys) return;
    // Given words replace the mounted jewels entirely; the early return keeps both from being
    // counted.
    if (bCustomJewel_) {
        const auto set = jewelSys->CalcCustomJewelProp(nullptr, &jewelDetail_);
        const std::vector<double>& jewels = set->rawValues();
        for (std::size_t id = 0; id < values.size() && id < jewels.size(); ++id) values[id] += jewels[id];
        return;
    }
    for (const auto& jewel : jewelSys->GetEquipJewels(data.uid))
        for (const PropPtr& prop : jewel->MountedProps()) Add(values, *prop);
}

void EquipmentItem::DetailJewel() {
    if (bCustomJewel_) return;
    // Cleared first so that a socket whose jewel was removed reads 0 again.
    jewelDetail_.fill(0);
    dirtyFlag_ &= ~DIRTY_JEWEL;
    if (!jewelSys) return;
    for (const auto& jewel : jewelSys->GetEquipJewels(data.uid)) {
        const int socket = jewel->Socket();
        if (socket >= 0 && socket < kSockets)
            jewelDetail_[static_cast<std::size_t>(socket)] = jewel->JewelMin();
    }
}

IJewel::Details EquipmentItem::JewelDetails() {
    if (dirtyFlag_ & DIRTY_JEWEL) DetailJewel();
    return jewelDetail_;
}

// From here on the words stay fixed, as no method of the class takes the custom mark back; the
// totals must be redone with them.
void EquipmentItem::JewelDetails(const Details& words) {
    jewelDetail_ = words;
    bCustomJewel_ = true;
    dirtyFlag_ |= DIRTY_TOTALPROP;
}

// Taken by value on purpose: Calculate works on the copy, so the caller's totals keep their raw
// sums.
int EquipmentItem::BattlePointOf(std::vector<double> values) {
    Hero::HeroPropCalculator::Calculate(values, 0, 0, Hero::HeroType::None);
    return values.size() > kBattlePoints ? static_cast<int>(values[kBattlePoints]) : 0;
}

void EquipmentItem::CalcTotalProp() {
    std::vector<double> values = TotalValues(false);
    battlePoint_ = BattlePointOf(values);
    // Another player's piece, shown by its given jewel words, keeps its battle point only.
    if (!bCustomJewel_) cachedTotalProp_ = std::move(values);
    dirtyFlag_ &= ~DIRTY_TOTALPROP;
}

int EquipmentItem::BattlePoint() {
    if (dirtyFlag_ & DIRTY_TOTALPROP) CalcTotalProp();
    return battlePoint_;
}

// Has no dirty bit, so each request sums everything anew.
void EquipmentItem::CalcRefineProp() { refineBattlePoint_ = BattlePointOf(TotalValues(true)); }

int EquipmentItem::RefineBattlePoint() {
    CalcRefineProp();
    return refineBattlePoint_;
}

std::vector<PropPtr> EquipmentItem::TotalProp() {
    if (dirtyFlag_ & DIRTY_TOTALPROP) CalcTotalProp();
    std::vector<PropPtr> total;
    for (std::size_t id = 0; id < cachedTotalProp_.size(); ++id)
        if (cachedTotalProp_[id] != 0)
            total.push_back(Props::Prop::CreateInstance(static_cast<int>(id), cachedTotalProp_[id]));
    return total;
}

bool EquipmentItem::HasAssembleRow(int branch) const {
    switch (branch) {
        case 0:
            return assemblecfg != nullptr;
        case 1:
            return hearthcfg != nullptr;
        case 2:
            return disruptCfg != nullptr;
        default:
            return false;
    }
}

// All three are reset first, so a recipe of the former item id cannot linger. If a branch has
// several rows, the last one stays.
void EquipmentItem::AttachAssembleRows(const ItemAssembleSet* recipes) {
    assemblecfg = hearthcfg = disruptCfg = nullptr;
    if (!recipes) return;
    for (const ItemAssembleConfig* row : recipes->RowsOf(static_cast<int>(ItemId()))) {
        const ItemAssembleConfig** slot = row->branch() == 0   ? &assemblecfg
                                          : row->branch() == 1 ? &hearthcfg
                                          : row->branch() == 2 ? &disruptCfg
                                                               : nullptr;
        if (slot) *slot = row;
    }
}

// The id is stored before the base class runs, so ItemId already answers the new one there. A null
// row keeps the id but still marks everything for recalculation.
void EquipmentItem::AlterItem(const Core::PB::ItemConfig* row) {
    dirtyFlag_ = DIRTY_JEWEL | DIRTY_TOTALPROP | DIRTY_ENHANCE;
    if (row) data.itemId = row->id();
    Item::AlterItem(row);
}

void EquipmentItem::ApplyCompact(std::uint64_t word) {
    data.enhance = static_cast<std::int32_t>(word >> 16 & 0xFFFFu);
    dirtyFlag_ |= DIRTY_TOTALPROP | DIRTY_ENHANCE;
}

void EquipmentItem::PrioGen() {
    Item::PrioGen();
    const std::uint32_t id = ItemId();
    const auto point = static_cast<std::uint32_t>(BattlePoint());
    // The id is subtracted so that lower ids give greater keys: 1001 becomes 64534 in the bits
    // from 32 up. Among equal ids the battle point in the low half decides.
    prioTable[1] = 1ull << 63 | static_cast<std::uint64_t>(0xFFFFu - id) << 32 | point;
    // Orders by colour, then grade, then id: colour 4, grade 3 and id 1001 give 0x040303E9.
    prioTable[static_cast<std::size_t>(PackSortType::Pack_EquipBreak)] = static_cast<std::uint64_t>(
        static_cast<std::uint32_t>(Color()) << 24 | static_cast<std::uint32_t>(EquipGrade()) << 16 | id);
    prioTable[static_cast<std::size_t>(PackSortType::Pack_Disrupt)] = id;
}

} // namespace Vek::Module::Inventory
