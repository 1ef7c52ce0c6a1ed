#pragma once
// The least form of a troop: the hero at its head and its soldiers. The troop code
// completes it with formations, moves and pushes.

#include <vector>

namespace Vek::Module::Battle {

class HeroAI;
class UnitAI;

class Troop {
public:
    HeroAI* hero = nullptr;
    std::vector<UnitAI*> soldiers;
};

} // namespace Vek::Module::Battle
