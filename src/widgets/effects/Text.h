#pragma once
// The shared battle words of the text table, read once when first asked for: battle
// views pop the critical-hit and dodge words over the figures; battle, hero and reward
// views use the others.

#include <string>

namespace Vek::Module::Effects {

class Text {
public:
    // Each word is named by its id in the text table.
    enum Word : int {
        Increase = 49,
        Decrease = 50,
        Crit = 51,
        Dodge = 52,
        Absorb = 53,
        Block = 54,
        KillReward = 55,
        CombatPower = 56,
    };

    // The word in the language current when the first word was asked for.
    static const std::string& Of(Word word);
};

} // namespace Vek::Module::Effects
