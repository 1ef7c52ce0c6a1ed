/*
 * Moves or holds units under three behaviours, each acting on its unit when entered, left or
 * updated. Chase hands the walking to the unit's GoTo and switches the unit to idling or combat by
 * the outcome. Stun only shows an action and starts a search on leaving. Chaos moves the object
 * itself, swapping two stored points at each arrival.
 */
#include "battle/ai/units/ControlBehaviors.h"

#include "battle/ai/units/BattlePresenter.h"
#include "battle/core/units/UnitAI.h"
#include "battle/core/world/BaseAI.h"
#include "battle/core/world/BattleTime.h"
#include "battle/core/world/BattleUtility.h"
#include "engine/scene/GameObject.h"

#include <cmath>
#include <random>

namespace Vek::Module::Battle {

namespace {
float StepLength() { return BattleUtility::battleTime ? BattleUtility::battleTime->deltaTime() : 0.0f; }
// Exact comparison suits the kNoPoint marker, which is assigned and never computed.
bool Same(Engine::Vector3 a, Engine::Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
} // namespace

void Chase::HandleEnter() {
    BattlePresenter::Current().AvatarAction(*unit, "run");
    // A unit already in DIE keeps that state; entering the chase must not overwrite it.
    if (unit->state() != UnitState::DIE) unit->state(UnitState::CHASE);
}

void Chase::DoUpdate() {
    unit->isMoving = false;
    Engine::Vector3 goal;
    float arrive = 0.0f;
    if (unit->searchType == SearchType::FOLLOW) {
        if (unit->followTransform == nullptr) {
            unit->Idle();
            return;
        }
        goal = unit->followTransform->Position();
    } else {
        // Checked on each update before the target is dereferenced, since the target can go while
        // the chase runs.
        if (BaseAI::IsNothing(unit->attackTarget())) {
            unit->Idle();
            return;
        }
        goal = unit->attackTarget()->GetGameObject()->Position();
        arrive = unit->attackRadius;
    }
    // An answer of zero or less counts as arrival: at the anchor itself for a follower, within
    // attackRadius for the others.
    if (unit->GoTo(goal, arrive, true) <= 0.0f) unit->Combat();
}

void Stun::HandleEnter() { BattlePresenter::Current().AvatarAction(*unit, unit->AsHero() ? "hurt" : "stun"); }

void Stun::HandleExit() { unit->Search(); }

void Chaos::DoUpdate() {
    BattlePresenter::Current().AvatarAction(*unit, "run");
    DoChaos();
}

void Chaos::DoChaos() {
    if (Same(chaosTransformPosition, kNoPoint)) return;
    isMoving = false;
    if (MoveTo(chaosTransformPosition, 0.0f, true) > 0.0f) return;
    // On the first arrival at A no earlier point exists, so a point R is drawn; the pair becomes
    // last A, current R. The next arrival takes A back as the goal, and from then on nothing more
    // is drawn.
    Engine::Vector3 next = lastChaosTransformPosition;
    if (Same(lastChaosTransformPosition, kNoPoint)) {
        // Presentation randomness: only shown soldiers wander, never from the battle's generator.
        static std::minstd_rand source(977u);
        // x and z are drawn separately, so the point lies in a square: with radius 2.5 it can be
        // about 3.5 away at a corner.
        std::uniform_real_distribution<float> draw(-chaosRadius, chaosRadius);
        const Engine::Vector3 at = unit->GetGameObject()->Position();
        const float x = draw(source);
        const float z = draw(source);
        next = {at.x + x, at.y, at.z + z};
    }
    lastChaosTransformPosition = chaosTransformPosition;
    chaosTransformPosition = next;
}

float Chaos::MoveTo(Engine::Vector3 target, float arrive, bool face) {
    Engine::GameObject* object = unit->GetGameObject();
    const Engine::Vector3 from = object->Position();
    const Engine::Vector3 v{target.x - from.x, target.y - from.y, target.z - from.z};
    const float m = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // Ends before the divisions by m below, which a zero distance would break.
    if (!(m > 0.0f)) return 0.0f;
    // Yaw in degrees, 0 along +z and 90 along +x. The turn comes before the reach check, so a unit
    // already in reach still faces the target.
    if (face) object->SetLocalEulerAngles({0.0f, std::atan2(v.x, v.z) * 57.29578f, 0.0f});
    if (m - arrive < 0.0f) return 0.0f;
    // Capped at the distance left, so it can't overshoot: speed 2 and a step of 0.05 allow 0.1,
    // but with 0.04 left it moves 0.04.
    const float step = std::min(m - arrive, speed * StepLength());
    if (!(step > 0.0f)) return 0.0f;
    object->SetPosition({from.x + v.x / m * step, from.y + v.y / m * step, from.z + v.z / m * step});
    isMoving = true;
    return step;
}

} // namespace Vek::Module::Battle
