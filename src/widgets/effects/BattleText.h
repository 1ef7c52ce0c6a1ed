#pragma once
// The shared battle words of the pop-up texts, read from the text table once, when they
// are first asked for, and kept for the rest of the run.

#include <string>

namespace Vek::Module::Effects {

class Text {
public:
    static const std::string& Increase();
    static const std::string& Decrease();
    static const std::string& Crit();
    static const std::string& Dodge();
    static const std::string& Absorb();
    static const std::string& Block();
    static const std::string& KillReward();
    static const std::string& CombatPower();
};

} // namespace Vek::Module::Effects
