/*
 * Keeps a jewel's state and works out the attributes it gives. ApplyAttrs and ApplyCompact decode
 * packed words into data, and changes of level or item mark the base attributes dirty so that
 * BaseProp rebuilds them on its next call. MountedProps then joins the base attributes, raised by
 * the craft bonus, with the promotion attributes. Without data, the getters fall back to zero and
 * the decoders store nothing.
 */
#include "items/jewels/JewelItem.h"

#include "items/core/ItemConfigValues.h"
#include "items/core/PackSortType.h"
#include "items/jewels/JewelDetail.h"
#include "player/props/Prop.h"
#include "player/props/PropStatic.h"
#include "ui/text/StringUtils.h"

namespace Vek::Module::Inventory {
namespace {

PropPtr ToProp(const std::vector<std::int32_t>& handles, std::size_t index) {
    // A list shorter than the slot count gives null for the missing slots, which callers skip.
    return index < handles.size() ? Props::PropStatic::ToProp(handles[index]) : nullptr;
}

} // namespace

std::uint32_t JewelItem::ItemId() const {
    // The config's id wins over the stored one whenever a config is held.
    if (itemConfig) return itemConfig->id();
    return data ? data->itemId : 0;
}

int JewelItem::Exp() const {
    const int level = Level();
    const auto n = static_cast<int>(jewelexp.size());
    if (level >= n) return 0;
    if (level == 0) return static_cast<int>(TotalExp());
    // Thresholds are cumulative, so the previous one is subtracted: with 0, 100, 250, level 2 and
    // 180 in total, this gives 80, and LevelExp gives 250 - 100 = 150.
    return static_cast<int>(TotalExp()) - jewelexp[static_cast<std::size_t>(level - 1)];
}

int JewelItem::LevelExp() const {
    const int level = Level();
    const auto n = static_cast<int>(jewelexp.size());
    if (level >= n) return 0;
    if (level == 0) return n > 1 ? jewelexp[1] : 0;
    return jewelexp[static_cast<std::size_t>(level)] - jewelexp[static_cast<std::size_t>(level - 1)];
}

float JewelItem::CraftPowerup() const {
    const int level = CraftLevel();
    if (level <= 0 || !craftConf || static_cast<std::size_t>(level) > craftConf->levpow.size()) return 0.0f;
    // Craft level 1 reads entry 0, and the entries are percentages: 25 becomes 0.25.
    return static_cast<float>(craftConf->levpow[static_cast<std::size_t>(level - 1)]) / 100.0f;
}

int JewelItem::SignPromotProp() const { return itemConfig ? signPromotProp(*itemConfig) : 0; }
int JewelItem::SignPromotPropMax() const { return itemConfig ? signPromotPropMax(*itemConfig) : 0; }

std::uint32_t JewelItem::PromotedProp() const {
    std::uint32_t bits = 0;
    const Flags flags = PromotedPropOpened();
    for (std::size_t i = 0; i < flags.size(); ++i)
        if (flags[i]) bits |= 1u << i;
    return bits;
}

JewelItem::Flags JewelItem::DecodePromotedProps(std::uint32_t bits) {
    Flags flags{};
    for (std::size_t i = 0; i < flags.size(); ++i) flags[i] = (bits >> i & 1u) != 0;
    return flags;
}

void JewelItem::DecodePromotedPropAndLevel(std::uint32_t bits) {
    if (!data) return;
    data->promotedProp = DecodePromotedProps(bits);
    data->promotedPropLevel = 0;
    // The level is the number of set flags, so bits 101 give level 2.
    for (const bool flag : data->promotedProp) data->promotedPropLevel += flag ? 1 : 0;
}

void JewelItem::CacheProp() {
    const Core::PB::ItemProp* row = propConfig ? (*propConfig)[static_cast<std::int32_t>(ItemId())] : nullptr;
    if (row) {
        cachedProp_.clear();
        for (const std::int32_t handle : row->props)
            if (auto prop = Props::PropStatic::ToProp(handle)) cachedProp_.push_back(std::move(prop));
        hasProp_ = true;
    }
    dirty_ &= ~DIRTY_PROP;
}

const std::vector<PropPtr>* JewelItem::BaseProp() {
    // The returned pointer refers to the cache itself, so its contents change when a later call
    // rebuilds it.
    if (dirty_ & DIRTY_PROP) CacheProp();
    return hasProp_ ? &cachedProp_ : nullptr;
}

std::vector<PropPtr> JewelItem::Promotions(bool display) const {
    const int mode = SignPromotProp();
    std::vector<PropPtr> props;
    const Core::PB::DiamondsConfig* row =
        diamondConfig ? (*diamondConfig)[static_cast<std::int32_t>(ItemId())] : nullptr;
    // Mode 0 has no promotion attributes. Mode 1 uses only the added ones, higher modes also the
    // base ones.
    if (mode < 1 || !row) return props;
    const Flags flags = PromotedPropOpened();
    for (std::size_t i = 0; i < flags.size(); ++i) {
        const PropPtr add = ToProp(row->addProps, i);
        const PropPtr base = ToProp(row->props, i);
        if (display) {
            if (mode == 1) {
                if (add) props.push_back(add);
            } else if (base) {
                // Display merges both values into one line: base 10 with an opened add of 5 shows
                // 15, and an unopened slot shows 10. The applied form below lists 10 and 5
                // separately. In mode 1, display includes unopened slots too.
                props.push_back(flags[i] && add
                                    ? Props::Prop::CreateInstance(base->id(), base->pvalue() + add->pvalue())
                                    : base);
            }
            continue;
        }
        if (mode > 1 && base) props.push_back(base);
        if (flags[i] && add) props.push_back(add);
    }
    return props;
}

std::vector<PropPtr> JewelItem::PromotedProps() const { return Promotions(false); }
std::vector<PropPtr> JewelItem::TotalPromotedProps() const { return Promotions(true); }

std::uint32_t JewelItem::JewelMin() const {
    return data ? JewelDetail::JewelMin(ItemId(), CraftLevel(), PromotedProp()) : 0;
}

int JewelItem::Socket() const { return JewelPosition::Socket(Position()); }
std::int64_t JewelItem::TargeUid() const { return JewelPosition::TargeUid(Position()); }

std::vector<PropPtr> JewelItem::MountedProps() {
    std::vector<PropPtr> props;
    const float factor = 1.0f + CraftPowerup();
    // Only base attributes take the craft factor; promotion attributes are added unscaled.
    if (const auto* base = BaseProp())
        for (const PropPtr& prop : *base) props.push_back(*prop * factor);
    for (PropPtr& prop : PromotedProps()) props.push_back(std::move(prop));
    return props;
}

void JewelItem::ApplyAttrs(const std::vector<std::uint32_t>& attrs) {
    Item::ApplyAttrs(attrs);
    // A record without words changes nothing but the sort keys.
    if (!data || attrs.empty()) return;
    const std::uint32_t word0 = attrs[0];
    // Word 0 holds experience in its low 24 bits and the level in the top 8.
    data->experience = word0 & 0xFFFFFFu;
    if (attrs.size() > 1) DecodePromotedPropAndLevel(attrs[1] >> 11);
    if ((word0 >> 24) != data->level) {
        data->level = word0 >> 24;
        dirty_ |= DIRTY_PROP;
    }
    if (attrs.size() > 1) {
        // The low 11 bits of word 1 are craft points; the bits above them were decoded as
        // promotion flags.
        data->crpoint = static_cast<std::int32_t>(attrs[1] & 0x7FFu);
        data->crnowlv = 0;
        data->crlevel = 0;
        std::int32_t remaining = data->crpoint;
        // Every entry is visited: the walk does not stop at the first level it falls short of.
        if (craftConf)
            for (const std::int32_t cost : craftConf->levexp) {
                // The craft level is rebuilt by paying each cost in turn: 35 points against costs
                // 10, 20, 30 give level 2 with 5 left over. If every cost is paid, crnowlv stays
                // 0.
                if (remaining < cost) {
                    data->crnowlv = remaining;
                } else {
                    ++data->crlevel;
                    remaining -= cost;
                }
            }
    }
    NotifyChange();
}

void JewelItem::AlterItem(const Core::PB::ItemConfig* row) {
    dirty_ |= DIRTY_PROP;
    // ItemId reads this copy when no config is held, so it has to follow the new row.
    if (row && data) data->itemId = row->id();
    Item::AlterItem(row);
}

void JewelItem::ApplyCompact(std::uint64_t word) {
    if (!data) return;
    data->level = static_cast<std::uint32_t>(word >> 32 & 0xFFu);
    data->experience = static_cast<std::uint32_t>(word >> 40);
    dirty_ |= DIRTY_PROP;
}

void JewelItem::PrioGen() {
    Item::PrioGen();
    // Complementing reverses the order: more experience gives a smaller key, and at equal
    // experience the higher item id does. A jewel without data gets the same high half as one with
    // no experience.
    const std::uint64_t high = data ? static_cast<std::uint32_t>(~data->experience) : 0xFFFFFFFFu;
    prioTable[static_cast<std::size_t>(PackSortType::Pack_Jewel)] =
        high << 32 | static_cast<std::uint32_t>(~ItemId());
}

} // namespace Vek::Module::Inventory
