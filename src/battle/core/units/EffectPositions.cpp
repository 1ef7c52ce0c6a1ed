/*
 * Works out the world point for an effect on a unit, or the origin when there is no unit. Troop
 * centres come straight from the hero's legion; other places start at the object's position and
 * add the offset, then height.
 */
#include "battle/core/units/EffectPositions.h"

#include "battle/core/units/HeroAI.h"
#include "battle/core/units/Troop.h"
#include "engine/scene/GameObject.h"

#include <cmath>

namespace Vek::Module::Battle {

namespace {
// The offset turned by the unit's yaw, as its own space means.
Engine::Vector3 Turned(Engine::Vector3 offset, float yawDegrees) {
    // Degrees to radians. At yaw 90 an offset of (0, 0, 1) becomes (1, 0, 0).
    const float yaw = yawDegrees / 57.29578f;
    const float c = std::cos(yaw);
    const float s = std::sin(yaw);
    return {offset.x * c + offset.z * s, offset.y, -offset.x * s + offset.z * c};
}
} // namespace

Engine::Vector3 GetTargetEffectPosition(const UnitAI* unit, EffectPosition position, Engine::Vector3 offset,
                                        EffectSpace space) {
    if (unit == nullptr) return Engine::Vector3::Zero();
    const Engine::GameObject* object = unit->GetGameObject();
    const Engine::Vector3 at = object->Position();
    if (auto* hero = (unit != nullptr ? unit->AsHero() : nullptr);
        hero != nullptr && hero->troop != nullptr) {
        const Troop& troop = *hero->troop;
        // These returns ignore the offset. A unit without a troop falls through and gets its own
        // position plus the offset.
        if (position == EffectPosition::RowCenter) return {at.x, at.y, troop.legionCenter.z};
        if (position == EffectPosition::TroopCenterAlive) return troop.legionCenterAlive;
        if (position == EffectPosition::TroopCenter) return troop.legionCenter;
    }
    Engine::Vector3 result =
        at + (space == EffectSpace::Self ? Turned(offset, object->LocalEulerAngles().y) : offset);
    // With height 2 and multiplier 1.5, the body is raised by 1.5 and the head by 3.
    const float height = unit->height * unit->heightMul;
    if (position == EffectPosition::BODY) result.y += height * 0.5f;
    if (position == EffectPosition::HEAD) result.y += height;
    return result;
}

} // namespace Vek::Module::Battle
