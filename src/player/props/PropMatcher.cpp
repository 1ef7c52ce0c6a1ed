/*
 * Decides whether an attribute's range fits a set's filter, with a virtual Match that the hero
 * kind narrows to a bit test on its own mask.
 */
#include "player/props/PropMatcher.h"

#include "core/Debugger.h"

#include <cstdint>

namespace Vek::Module::Props {

bool PropMatcher::Match(const PropMatcher&) const { return true; }

std::string PropMatcher::ToString() const { return "PropMatcher(" + std::to_string(rangeType) + ")"; }

bool HeroPropMatcher::Match(const PropMatcher& other) const {
    if (dynamic_cast<const HeroPropMatcher*>(&other) == nullptr) {
        Core::Debugger::LogError(other.ToString() + " is not HeroPropMatcher!");
        return false;
    }
    // A mask of 5 (binary 101) agrees with ranges 1 and 3 but not 2. Range 0 gives bit -1, which
    // the next line turns away because such a shift is undefined.
    const int bit = other.rangeType - 1;
    if (bit < 0 || bit > 31) return false;
    return ((std::uint32_t(rangeType) >> bit) & 1u) != 0;
}

std::string HeroPropMatcher::ToString() const { return "HeroPropMatcher(" + std::to_string(rangeType) + ")"; }

} // namespace Vek::Module::Props
