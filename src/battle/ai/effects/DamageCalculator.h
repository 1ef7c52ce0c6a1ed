#pragma once
// The damage formula: hit test, defence, bonus multiplier, critical hit and parry, in
// double precision with single-precision constants, drawing from the battle's generator
// in a fixed order (dodge, critical, parry) and only where the formula says.

#include <functional>
#include <optional>
#include "core/Hook.h"

namespace Vek::Module::Battle {

class DamageVO;
class DamageData;
class IHeroProps;

class DamageCalculator {
public:
    // The bounds of the bonus multiplier (constant rows 1605 and 1606, percent); a bound
    // that is missing is open.
    struct Bounds {
        std::optional<double> lo;
        std::optional<double> hi;
    };
    static Bounds ReadBounds();
    // Where the bounds come from; tests replace it. ReadBounds by default: the constant
    // table, a missing row logged once per battle clock.
    static inline Core::Hook<Bounds()> bounds{&ReadBounds};

    static void CalculateDamage(DamageVO& figure, const DamageData& data, const IHeroProps& caster,
                                const IHeroProps& receiver, float factor, int targetNum);
};

} // namespace Vek::Module::Battle
