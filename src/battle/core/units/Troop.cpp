/*
 * Passes facing and follow orders on to the troop's hero; without one, the facing is only stored
 * and the order is dropped.
 */
#include "battle/core/units/Troop.h"

#include "battle/core/units/HeroAI.h"
#include "engine/scene/GameObject.h"

namespace Vek::Module::Battle {

void Troop::SetHeroForward(Engine::Vector3 forward) {
    heroForward = forward;
    if (hero != nullptr) hero->GetGameObject()->SetLocalEulerAngles(heroForward);
}

void Troop::MoveToFollowTransform() {
    if (hero != nullptr) hero->Follow(followCell);
}

} // namespace Vek::Module::Battle
