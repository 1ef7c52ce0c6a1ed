/*
 * Gives the item factory two callbacks: one builds a jewel from its id, the other re-points a
 * jewel's config rows when its id changes. Both look up the factory's tables at the time of the
 * call, through a plain pointer they keep, so the factory has to stay at its address for as long
 * as they may run.
 */
#include "items/jewels/JewelKind.h"

#include "data/config/ConstVars.h"
#include "items/core/ItemFactory.h"
#include "items/core/RoughKind.h"
#include "items/jewels/JewelDetail.h"
#include "items/jewels/JewelItem.h"

namespace Vek::Module::Inventory {
namespace {

constexpr std::int32_t kJewelExpConst = 64;

// The rows that follow the item id: the level-cap row of the type and its craft row.
void PointAt(const ItemFactory& factory, JewelItem& jewel, std::uint32_t id) {
    const auto step = static_cast<std::uint32_t>(JewelDetail::JewelLevelMax);
    // Integer division finds the id's block and + 1 the first id in it: with a step of 20, id 47
    // gives 47 / 20 * 20 + 1 = 41, so the ids of a block share one cap row.
    jewel.confinecfg = factory.confineConfig
                           ? (*factory.confineConfig)[static_cast<std::int32_t>(id / step * step + 1)]
                           : nullptr;
    jewel.craftConf =
        factory.craftConf && id > 0 ? (*factory.craftConf)[JewelDetail::GetCraftKey(id)] : nullptr;
}

// A jewel made from its id alone stands at the level of the id with that level's
// starting experience.
void StartAtIdLevel(JewelItem& jewel, std::uint32_t id) {
    const auto level = static_cast<std::size_t>(JewelDetail::GetJewelLevel(static_cast<std::uint16_t>(id)));
    const std::vector<std::int32_t>& table = jewel.jewelexp;
    jewel.data->itemId = id;
    jewel.data->level = static_cast<std::uint32_t>(level);
    if (table.empty()) return;
    // Level 3 starts at table[2]; level 0 takes the first entry and a level past the table the
    // last one.
    const std::size_t at = level == 0 ? 0 : std::min(level - 1, table.size() - 1);
    jewel.data->experience = static_cast<std::uint32_t>(table[at]);
}

} // namespace

void PlugJewelKind(ItemFactory& factory) {
    const ItemFactory* owner = &factory;
    factory.SetKindMaker(
        Rough::Jewel,
        [owner](std::uint32_t id, const ItemAssembleConfig*) -> std::shared_ptr<Item> {
            auto jewel = std::make_shared<JewelItem>();
            if (owner->constvars)
                if (const auto* row = (*owner->constvars)[kJewelExpConst]) {
                    // The table has to be filled before StartAtIdLevel reads it; while it is
                    // empty, that step sets id and level but no experience.
                    const auto values = Core::GetIntValues(*row);
                    jewel->jewelexp.assign(values.begin(), values.end());
                }
            jewel->propConfig = owner->propconfig.get();
            jewel->diamondConfig = owner->diamondConfig.get();
            PointAt(*owner, *jewel, id);
            StartAtIdLevel(*jewel, id);
            return jewel;
        },
        [owner](Item& item, std::uint32_t newId) {
            // Only the config rows follow the new id here; level and experience are left as they
            // are.
            if (auto* jewel = dynamic_cast<JewelItem*>(&item)) PointAt(*owner, *jewel, newId);
        });
}

} // namespace Vek::Module::Inventory
