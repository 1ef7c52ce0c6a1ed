/*
 * Works on plain numbers alone and keeps no state between calls: the caller passes in the times,
 * counts and prices it has read and acts on the Countdown or Decision returned.
 */
#include "items/horseview/HorseFarmRules.h"

#include <algorithm>

namespace Vek::Module::Horse::HorseFarmRules {

namespace {
constexpr int kDay = 86400, kHour = 3600, kMinute = 60;
constexpr int kToken = 1, kGold = 2, kSilver = 3;

std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }
} // namespace

Countdown Advance(std::int64_t elapsed, std::int64_t time, int circle) {
    if (elapsed < time) return {static_cast<int>(time - elapsed), 0};
    // Also keeps a zero circle from reaching the division below.
    if (circle < 1) return {0, 1};
    // With time 10, circle 60 and elapsed 135, past is 125: the countdown shows 60 - 5 = 55 and 2
    // + 1 = 3 horses are produced.
    const std::int64_t past = elapsed - time;
    return {static_cast<int>(circle - past % circle), static_cast<int>(past / circle) + 1};
}

int AddWild(int common, int senior, int n, int capacity) {
    // Capacity 10 with 3 common, 5 senior and 4 new gives 5 common. The max covers senior horses
    // alone exceeding the capacity.
    if (common + n + senior > capacity) return std::max(capacity - senior, 0);
    return common + n;
}

std::string LabelTime(int seconds, const std::string& dayText) {
    const int days = seconds / kDay;
    const int rest = seconds % kDay;
    const std::string prefix = (seconds >= kDay || seconds <= -kDay) ? std::to_string(days) + dayText : "";
    return prefix + " " + TwoDigits(rest / kHour) + ":" + TwoDigits(rest % kHour / kMinute) + ":" +
           TwoDigits(rest % kMinute);
}

Decision AdvancedSummon(int tokens, std::int64_t gold, int summonMoney, int summoningTimes) {
    if (tokens >= 1) return {0, kToken};
    if (gold < summonMoney) return {kGoldShortMessage, 0};
    if (summoningTimes < 1) return {kNoGoldSummonMessage, 0};
    return {0, kGold};
}

Decision NormalSummon(std::int64_t silver, int price, int silverSummons, int dayLimit) {
    if (silver < price) return {kSilverShortMessage, 0};
    if (silverSummons >= dayLimit) return {kNoSilverSummonMessage, 0};
    return {0, kSilver};
}

Decision IdentifyOne(std::int64_t silver, int identifyMoney, int common, int senior) {
    if (silver < identifyMoney) return {kSilverShortMessage, 0};
    if (senior < 1 && common < 1) return {kNoWildHorseMessage, 0};
    return {0, 1};
}

Decision IdentifyBatch(std::int64_t silver, int identifyMoney, int common, int senior) {
    const int k = std::min(common + senior, kBatchIdentifyMost);
    // Tested before the price, since a batch of none would cost 0 and pass.
    if (k < 1) return {kNoWildHorseMessage, 0};
    // Widened before multiplying, so a high price cannot overflow int.
    if (silver < static_cast<std::int64_t>(k) * identifyMoney) return {kSilverShortMessage, 0};
    return {0, k == 1 ? kBatchIdentifyMost : k};
}

} // namespace Vek::Module::Horse::HorseFarmRules
