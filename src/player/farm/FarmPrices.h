#pragma once
// The price, yield and limit rules the farm screens apply before a request; the
// model and the screens share this one definition.

#include "player/farm/FarmBlockInfo.h"

#include <cstdint>
#include <optional>
#include <span>

namespace Vek::Module::Farmland {

constexpr std::int32_t kSilverItemId = 20002;
constexpr std::int32_t kGoldItemId = 20001;
constexpr std::int32_t kIronItemId = 20013;

struct FarmPrice {
    std::int32_t currency = kGoldItemId; // the item id of the money it is paid in
    std::int64_t amount = 0;
};

// Plantings a field has left today at the VIP row's limit, never below 0.
std::int32_t PlantingsLeft(std::int32_t farmLimit, const FarmBlockInfo& block);
// Empty fields with plantings left today.
std::int32_t BatchPlantableCount(std::int32_t farmLimit, std::span<const FarmBlockInfo> blocks);
// The price of the next `count` plantings of a crop row after `plantedToday` of its grade:
// `cost`[min(planted + n, last)] for n = 1..count. None when the row names no price
// (a cost list needs the currency and at least one price).
std::optional<FarmPrice> PlantingPrice(const FarmBlockConfig& row, std::int32_t plantedToday,
                                       std::int32_t count = 1);
// The crop's displayed yield on a field: multiple × (reward count + the level's bonus).
std::int64_t DisplayedYield(const FarmBlockConfig& row, const FarmLevelConfig* level);
// The yield as a packed item word: the reward's item id with the displayed yield as count.
std::uint64_t YieldWord(const FarmBlockConfig& row, std::int64_t yield);
// Gold to finish at once: minute price (tenths) × started minutes / 10.
std::int64_t InstantFinishGold(std::int32_t minutePriceTenths, std::int64_t secondsLeft);
// A full bar for a time or experience of 0.
float FillRatio(std::int64_t done, std::int64_t total);

} // namespace Vek::Module::Farmland
