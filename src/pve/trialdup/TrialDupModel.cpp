/*
 * Turns the server's packed unit states and the constant lists into a boss, a state or a price.
 * BossOf picks its entry through BossIndex, and BuyPrice reads each purchase's price through
 * AtOrLast. Empty lists are logged and answered with 0.
 */
#include "pve/trialdup/TrialDupModel.h"

#include "core/Debugger.h"

#include <algorithm>

namespace Vek::Module::TrialDup {

namespace {
constexpr std::size_t kUnitsInInfo = 16;
constexpr int kBuyPricesConst = 821;
} // namespace

int BossIndex(std::size_t bossCount, std::uint32_t state) {
    if (bossCount == 0) return -1;
    // The index stops at 2 even in a longer list: with three bosses, state 3 gives min(3, 2, 2) =
    // 2.
    return static_cast<int>(std::min<std::size_t>({state, 2, bossCount - 1}));
}

int BossOf(const TrialDupConfig& row, std::uint32_t state, const char* where) {
    if (row.bossids.empty()) {
        Core::Debugger::LogError(std::string(where) + " unit " + std::to_string(row.id()) +
                                 " has no boss ids");
        return 0;
    }
    // A state past the boss list is the server's fault: the unit shows its first boss.
    if (row.bossids.size() < state) {
        Core::Debugger::LogError(std::string(where) + " unitVO state is Num state = " +
                                 std::to_string(state) + " id = " + std::to_string(row.id()));
        return row.bossids.front();
    }
    return row.bossids[static_cast<std::size_t>(BossIndex(row.bossids.size(), state))];
}

std::uint32_t UnitState(std::uint64_t info, std::size_t i) {
    if (i >= kUnitsInInfo) return 0;
    // Unit 2 reads bits 8 to 11. The check above keeps the shift below 64, where it would become
    // undefined.
    return static_cast<std::uint32_t>((info >> (4 * i)) & 0xF);
}

int AtOrLast(std::span<const std::int32_t> values, std::size_t i, int constId) {
    if (values.empty()) {
        Core::Debugger::LogWarning("TrialDup: constant " + std::to_string(constId) +
                                   " has no values, 0 is used");
        return 0;
    }
    return values[std::min(i, values.size() - 1)];
}

std::int64_t BuyPrice(std::span<const std::int32_t> prices, int bought, int count) {
    std::int64_t sum = 0;
    // With prices {10, 20, 30}, bought 2 and count 2, entries 2 and 3 are asked for and the second
    // is held at the last: 30 + 30 = 60.
    for (int k = 0; k < count; ++k)
        sum += AtOrLast(prices, static_cast<std::size_t>(std::max(bought, 0) + k), kBuyPricesConst);
    return sum;
}

} // namespace Vek::Module::TrialDup
