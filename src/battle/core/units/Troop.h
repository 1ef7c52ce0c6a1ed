#pragma once
// The least form of a troop: the hero at its head and its soldiers. The troop code
// completes it with formations, moves and pushes.

#include "engine/scene/Vector.h"

#include <vector>

namespace Vek::Module::Battle {

class HeroAI;
class UnitAI;

class Troop {
public:
    HeroAI* hero = nullptr;
    std::vector<UnitAI*> soldiers;
    // The centres of the troop's legion, of all its troops and of the living ones; the
    // legion keeps them.
    Engine::Vector3 legionCenter;
    Engine::Vector3 legionCenterAlive;
};

} // namespace Vek::Module::Battle
