#pragma once
// The least form of a troop: the hero at its head; its soldiers are figures of the view. The troop code
// completes it with formations, moves and pushes.

#include "engine/scene/Vector.h"

namespace Vek::Engine {
class GameObject;
}

#include <vector>

namespace Vek::Module::Battle {

class HeroAI;
class UnitAI;

class Troop {
public:
    HeroAI* hero = nullptr;
    // The troop's own object (its soldier layout) and the anchor behind the hero that
    // the layout hangs on; the legion cell the hero follows.
    Engine::GameObject* object = nullptr;
    Engine::GameObject* heroArchor = nullptr;
    Engine::GameObject* followCell = nullptr;
    UnitAI* legion = nullptr;
    // The centres of the troop's legion, of all its troops and of the living ones; the
    // legion keeps them.
    Engine::Vector3 legionCenter;
    Engine::Vector3 legionCenterAlive;
};

} // namespace Vek::Module::Battle
