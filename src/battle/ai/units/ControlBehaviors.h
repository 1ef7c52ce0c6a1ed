#pragma once
// The behaviours of the skill code's units: the chase to the attack target, the stun
// that holds a controlled unit on the control layer, and the wander of a confused
// soldier.

#include "battle/core/units/Behavior.h"
#include "engine/scene/Vector.h"

namespace Vek::Module::Battle {

// Walks to the attack target (a follower to its follow anchor) until in reach, then fights.
class Chase : public Behavior {
public:
    VEK_BEHAVIOR_KIND(Chase)
    void DoUpdate() override;

protected:
    void HandleEnter() override;
};

// Held by a control state: a hero's figure shows "hurt", any other's "stun"; leaving it
// starts a new search.
class Stun : public Behavior {
public:
    VEK_BEHAVIOR_KIND(Stun)

protected:
    void HandleEnter() override;
    void HandleExit() override;
};

// Walks back and forth between where the unit stood and one random point near it.
class Chaos : public Behavior {
public:
    VEK_BEHAVIOR_KIND(Chaos)
    static constexpr Engine::Vector3 kNoPoint{0.0f, 1.0f, 0.0f};
    float speed = 2.0f;
    bool isMoving = false;
    Engine::Vector3 chaosTransformPosition = kNoPoint;
    Engine::Vector3 lastChaosTransformPosition = kNoPoint;
    float chaosRadius = 2.5f;

    void DoUpdate() override;
    void DoChaos();
    // Moves at most speed x the battle step towards the target; answers the distance moved.
    float MoveTo(Engine::Vector3 target, float arrive, bool face);
};

} // namespace Vek::Module::Battle
