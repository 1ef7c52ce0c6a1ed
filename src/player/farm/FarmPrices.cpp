/*
 * Turns table rows and a field's counters into the numbers the farm screens show and charge. The
 * functions are pure: they keep no state and read only their arguments, so the caller passes in
 * the limit, counts and remaining time.
 */
#include "player/farm/FarmPrices.h"

#include "core/Debugger.h"

#include <algorithm>
#include <string>

namespace Vek::Module::Farmland {

std::int32_t PlantingsLeft(std::int32_t farmLimit, const FarmBlockInfo& block) {
    return std::max(farmLimit - block.planted, 0);
}

std::int32_t BatchPlantableCount(std::int32_t farmLimit, std::span<const FarmBlockInfo> blocks) {
    return static_cast<std::int32_t>(std::count_if(blocks.begin(), blocks.end(), [farmLimit](const auto& b) {
        return b.status == FarmBlockStatus::Empty && b.planted < farmLimit;
    }));
}

std::optional<FarmPrice> PlantingPrice(const FarmBlockConfig& row, std::int32_t plantedToday,
                                       std::int32_t count) {
    const auto& cost = row.cost;
    if (cost.size() < 2) {
        Core::Debugger::LogError("farm_block " + std::to_string(CropKey(row.target(), row.type())) +
                                 " has no planting price; the planting is refused");
        return std::nullopt;
    }
    FarmPrice price;
    // A first entry other than silver is charged as gold.
    price.currency = cost[0] == kSilverItemId ? kSilverItemId : kGoldItemId;
    const std::int64_t last = static_cast<std::int64_t>(cost.size()) - 1;
    // Entry 0 is the currency, so prices start at index 1 and the last one repeats. With cost
    // {20002, 100, 200, 300}, one planted and a count of 3, the sum is 200 + 300 + 300 = 800.
    for (std::int32_t n = 1; n <= count; ++n)
        price.amount += cost[static_cast<std::size_t>(std::min<std::int64_t>(plantedToday + n, last))];
    return price;
}

std::int64_t DisplayedYield(const FarmBlockConfig& row, const FarmLevelConfig* level) {
    const std::int32_t base = row.reward ? row.reward->num() : 0;
    const std::int32_t bonus = !level              ? 0
                               : row.target() == 1 ? level->bonousSupply()
                                                   : level->bonousMunitions();
    // The cast drops the fraction: 1.5 × (100 + 5) gives 157.
    return static_cast<std::int64_t>(row.multiple() * static_cast<float>(base + bonus));
}

std::uint64_t YieldWord(const FarmBlockConfig& row, std::int64_t yield) {
    const std::uint64_t item = row.reward ? static_cast<std::uint16_t>(row.reward->id()) : 0u;
    // A negative yield becomes 0, as its unsigned form would read as a huge count.
    return item | static_cast<std::uint64_t>(std::max<std::int64_t>(yield, 0)) << 16;
}

std::int64_t InstantFinishGold(std::int32_t minutePriceTenths, std::int64_t secondsLeft) {
    // Rounds up: 61 seconds are 2 minutes, which at 15 tenths cost 3 gold.
    const std::int64_t minutes = (std::max<std::int64_t>(secondsLeft, 0) + 59) / 60;
    return static_cast<std::int64_t>(minutePriceTenths) * minutes / 10;
}

float FillRatio(std::int64_t done, std::int64_t total) {
    if (total <= 0) return 1.0f;
    return std::clamp(static_cast<float>(done) / static_cast<float>(total), 0.0f, 1.0f);
}

} // namespace Vek::Module::Farmland
