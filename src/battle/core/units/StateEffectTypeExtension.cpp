/*
 * Sorts state types into controls and checks a unit against a packed set of states. The two
 * sorting tests are plain comparisons, while InState walks a fixed table of types and asks the
 * unit about those whose bit is set.
 */
#include "battle/core/units/StateEffectTypeExtension.h"

#include "battle/core/units/UnitAI.h"

#include <array>
#include <cstdint>

namespace Vek::Module::Battle {

namespace {

using enum StateEffectType;
constexpr std::array kStateTypes{Stunned,
                                 Confused,
                                 Freezed,
                                 Burn,
                                 HitBack,
                                 HitUp,
                                 Silence,
                                 ImmuneManaBurn,
                                 ImmuneSlow,
                                 ImmuneStun,
                                 ImmuneSilence,
                                 Poisoned,
                                 ImmuneReduceSPSpeed,
                                 ImmuneAllState,
                                 ImmuneAttackMP,
                                 NoDeathEffect,
                                 Shackle,
                                 ImmuneShackle,
                                 ComboState,
                                 Max,
                                 None};

} // namespace

bool StateEffectTypeExtension::IsControl(StateEffectType type) {
    return type == Stunned || type == Confused || type == Freezed || type == HitBack || type == HitUp ||
           type == Shackle;
}

bool StateEffectTypeExtension::IsLogicControl(StateEffectType type) {
    // Built on IsControl, so a type added there counts here too.
    return IsControl(type) || type == Silence;
}

bool StateEffectTypeExtension::InState(int statebits, const UnitAI& unit) {
    const auto bits = static_cast<std::uint32_t>(statebits);
    for (StateEffectType type : kStateTypes) {
        // The remainder lets values of 32 and above share the 32 bits: value 33 tests bit 1, as
        // value 1 does. The bit alone therefore cannot tell such types apart, and the unit is
        // asked with the full value.
        const auto value = static_cast<std::uint32_t>(type);
        if ((bits >> (value % 32u) & 1u) != 0 && unit.InEffectState(static_cast<int>(value))) return true;
    }
    return false;
}

} // namespace Vek::Module::Battle
