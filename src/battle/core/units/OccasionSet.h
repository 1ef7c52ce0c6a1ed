#pragma once
// The occasions a list of effect records plays at. A buff or stack hears only the events
// of its unit that can play one of its records: most records play on one or two of the
// forty or so occasions a carrier could hear.

#include "battle/core/data/BattleEnums.h"

#include <cstdint>
#include <vector>

namespace Vek::Module::Battle {

class EffectData;

class OccasionSet {
public:
    // A null record counts for every occasion: every play of any occasion logs it.
    void Add(const std::vector<EffectData*>& records);
    bool Has(EffectOccasion occasion) const {
        const int bit = static_cast<int>(occasion);
        return bit >= 0 && bit < kBits && (bits_ >> bit & 1u) != 0;
    }
    template <class... Occasions>
    bool HasAny(Occasions... occasions) const {
        return (Has(occasions) || ...);
    }

private:
    // An occasion beyond the set is no event's: no carrier listens for it.
    static constexpr int kBits = 64;
    std::uint64_t bits_ = 0;
};

} // namespace Vek::Module::Battle
