/*
 * Answers tempering questions from plain numbers and keeps no state. List lookups share At, which
 * turns an index outside the list into 0, so a missing entry means no locks or no gold.
 */
#include "items/equipwin/TemperRules.h"

namespace Vek::Module::Inventory::TemperRules {

namespace {
constexpr int kFirstTemperedGrade = 6;

std::int32_t At(const std::vector<std::int32_t>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : 0;
}
} // namespace

// With limits {1, 2, 3}, grade 7 reads index 1 and may lock 2 rows; grade 5 gives index -1 and so
// 0.
int LockLimit(const std::vector<std::int32_t>& limits, int grade) {
    return At(limits, grade - kFirstTemperedGrade);
}

bool MayLock(const std::vector<std::int32_t>& limits, int grade, int locked) {
    return locked < LockLimit(limits, grade);
}

std::uint32_t LockMask(const std::vector<bool>& shownRowsLocked) {
    std::uint32_t mask = 0;
    // The bound of 32 keeps the shift within the mask's width. Rows {true, false, true} give 1 + 4
    // = 5.
    for (std::size_t i = 0; i < shownRowsLocked.size() && i < 32; ++i)
        if (shownRowsLocked[i]) mask |= 1u << i;
    return mask;
}

std::int32_t TemperGold(const std::vector<std::int32_t>& prices, int locked) { return At(prices, locked); }

// The first shortage in this order is the one reported; holding exactly the need passes.
std::optional<int> TemperRefusal(const TemperStock& stock) {
    if (stock.tempersUsed >= stock.tempersMax) return kTempersUsedMessage;
    if (stock.material < stock.materialNeed) return kMaterialShortMessage;
    if (stock.gold < stock.goldNeed) return kGoldShortMessage;
    return std::nullopt;
}

} // namespace Vek::Module::Inventory::TemperRules
