/*
 * Folds the occasions of effect records into one 64-bit mask; repeated calls add to it, and a null
 * record fills it for good.
 */
#include "battle/core/units/OccasionSet.h"

#include "battle/core/data/EffectRecords.h"

namespace Vek::Module::Battle {

void OccasionSet::Add(const std::vector<EffectData*>& records) {
    for (const EffectData* record : records) {
        if (record == nullptr) {
            bits_ = ~std::uint64_t{0};
            return;
        }
        const int occasion = static_cast<int>(record->occasion);
        if (occasion >= 0 && occasion < kBits) bits_ |= std::uint64_t{1} << occasion;
    }
}

} // namespace Vek::Module::Battle
