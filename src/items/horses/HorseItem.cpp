/*
 * Turns a horse's attribute words into its own property copies and second-skill row, and builds
 * its pack sorting keys. The star count follows from the decoded properties, so the keys depend on
 * ApplyAttrs having run.
 */
#include "items/horses/HorseItem.h"

#include "items/core/PackSortType.h"
#include "player/props/Prop.h"
#include "player/props/PropStatic.h"

#include <algorithm>

namespace Vek::Module::Horse {
namespace {

constexpr int kAttrKeyWords = 2;
constexpr int kSecSkillWord = 2;

// A 32-bit key widened with its sign, so the unsigned 64-bit order follows the 32-bit one.
std::uint64_t Widened(std::uint32_t key) {
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<std::int32_t>(key)));
}

} // namespace

std::vector<PropPtr> PropsOfHandles(const std::vector<std::int32_t>& handles) {
    std::vector<PropPtr> props;
    for (const std::int32_t handle : handles)
        if (auto shared = Props::PropStatic::ToProp(handle)) props.push_back(shared->Clone());
    return props;
}

// Keys are read from the low byte up and zero bytes are skipped: 0x00000201 gives key 1, then key
// 2. Properties are cloned so that this horse does not share the table's objects. With fewer than
// three words the earlier second skill stays.
void HorseItem::ApplyAttrs(const std::vector<std::uint32_t>& attrs) {
    Item::ApplyAttrs(attrs);
    std::vector<PropPtr> decoded;
    const std::size_t keyWords = std::min<std::size_t>(attrs.size(), kAttrKeyWords);
    for (std::size_t w = 0; w < keyWords; ++w) {
        const std::uint32_t word = attrs[w];
        if (word == 0) continue;
        for (int shift = 0; shift < 32; shift += 8) {
            const auto key = static_cast<std::int32_t>((word >> shift) & 0xFFu);
            if (key == 0 || !horsePropConfigSet) continue;
            if (const HorsePropConfig* row = (*horsePropConfigSet)[key])
                if (auto shared = Props::PropStatic::ToProp(row->props())) decoded.push_back(shared->Clone());
        }
    }
    if (attrs.size() > kSecSkillWord) secSkill_ = static_cast<int>(attrs[kSecSkillWord]);
    propsEx = horseAwakeConfig ? PropsOfHandles(horseAwakeConfig->propArr) : std::vector<PropPtr>{};
    props = std::move(decoded);
    horseSecSkillConfig = secSkill_ >= 1 && hsConfig ? (*hsConfig)[secSkill_] : nullptr;
}

void HorseItem::AlterItem(const Core::PB::ItemConfig* row) {
    if (row) data.itemId = row->id();
    Item::AlterItem(row);
}

// The pack key inverts its fields, so better horses get smaller keys: colour 4, 2 holes and 3
// stars give 0xBD0C0000 plus the id. The break key is not inverted and gives 0x04030000 plus the
// id.
void HorseItem::PrioGen() {
    Item::PrioGen();
    const std::uint32_t colour = static_cast<std::uint32_t>(Color());
    const std::uint32_t id = ItemId();
    const auto stars = static_cast<std::uint32_t>(Stars());
    const auto holes = static_cast<std::uint32_t>(hole);
    prioTable[static_cast<std::size_t>(Inventory::PackSortType::Pack_Horse)] =
        Widened((15u - colour) << 28 | (15u - holes) << 24 | (15u - stars) << 16 | id);
    prioTable[static_cast<std::size_t>(Inventory::PackSortType::Pack_HorseBreak)] =
        Widened(colour << 24 | stars << 16 | id);
}

} // namespace Vek::Module::Horse
