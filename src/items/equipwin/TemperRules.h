#pragma once
// Tempering's decisions: how many current attributes a grade may lock, which bits the
// lock mask sets, the gold of a temper and what the temper button refuses.

#include <cstdint>
#include <optional>
#include <vector>

namespace Vek::Module::Inventory::TemperRules {

inline constexpr int kNoMoreLocksMessage = 319, kTempersUsedMessage = 772, kMaterialShortMessage = 5,
                     kGoldShortMessage = 10;

// Constant 653 at grade - 6; no locks for a grade the list does not reach.
int LockLimit(const std::vector<std::int32_t>& limits, int grade);
// Whether one more row may be locked with `locked` rows locked now.
bool MayLock(const std::vector<std::int32_t>& limits, int grade, int locked);
// Bit i for the i-th shown row that is locked; rows of empty places are not shown and
// take no bit.
std::uint32_t LockMask(const std::vector<bool>& shownRowsLocked);
// Constant 652 at the number of locks; 0 past the list.
std::int32_t TemperGold(const std::vector<std::int32_t>& prices, int locked);

struct TemperStock {
    int tempersUsed = 0;
    int tempersMax = 0;
    std::int64_t material = 0;
    std::int64_t materialNeed = 0;
    std::int64_t gold = 0;
    std::int64_t goldNeed = 0;
};
std::optional<int> TemperRefusal(const TemperStock& stock);

} // namespace Vek::Module::Inventory::TemperRules
