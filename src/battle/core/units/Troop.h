#pragma once
// A troop: the hero at its head and the soldiers drawn in the troop's formation behind
// it, figures of the view that the troop's soldier keeper drives by the hero.

#include "engine/scene/Vector.h"

namespace Vek::Engine {
class GameObject;
}

#include <vector>

namespace Vek::Module::Battle {

class HeroAI;
class TroopSoldiers;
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
    // On the troop's object; none for a troop without soldiers.
    TroopSoldiers* soldiers = nullptr;
    // The centres of the troop's legion, of all its troops and of the living ones; the
    // legion keeps them.
    Engine::Vector3 legionCenter;
    Engine::Vector3 legionCenterAlive;
    // The way the hero faces (its euler angles): its legion's forward direction.
    Engine::Vector3 heroForward;

    // The hero turns to the forward direction given.
    void SetHeroForward(Engine::Vector3 forward);
    // The hero walks after the cell it follows.
    void MoveToFollowTransform();
};

} // namespace Vek::Module::Battle
