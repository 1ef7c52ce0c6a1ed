/*
 * Plays a scripted scene in timed steps. Start prepares inactive copies of the woman, which Story
 * later places around the man and sets on him; the two buttons start the introduction and the
 * story as separate routines. The story relies on Start having filled the list of copies.
 */
#include "devtools/demo/DemoCG.h"

#include "battle/core/data/UnitRecords.h"
#include "battle/core/units/HeroAI.h"
#include "battle/core/units/SkillAI.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"

#include <cmath>
#include <numbers>

namespace Vek::Module::DevTools {

using Engine::WaitSeconds;

// Spreads the copies evenly over a full turn in the horizontal plane: copy 0 stands at +z from the
// centre, and one a quarter of the way round at +x.
Engine::Vector3 DemoCG::CirclePlace(Engine::Vector3 centre, int i) {
    const double angle = (360.0 / kCopies) * i * std::numbers::pi / 180.0;
    return {centre.x + kCircleRadius * static_cast<float>(std::sin(angle)), centre.y,
            centre.z + kCircleRadius * static_cast<float>(std::cos(angle))};
}

void DemoCG::Start() {
    if (Battle::HeroAI* hero = man.Get(); hero && hero->attackAIBase && hero->attackAIBase->skillData) {
        const auto& skillEffects = hero->attackAIBase->skillData->effects;
        hero->attackAIBase->effects.insert(hero->attackAIBase->effects.end(), skillEffects.begin(),
                                           skillEffects.end());
    }
    Battle::HeroAI* original = woman.Get();
    if (!original) return;
    for (int i = 0; i < kCopies; ++i) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*original->GetGameObject());
        // Kept inactive so that the copies stay out of the scene until the story needs them.
        copy->SetActive(false);
        women.emplace_back(copy->GetComponent<Battle::HeroAI>());
    }
}

void DemoCG::OnStartButton() { StartRoutine(Introduction()); }

void DemoCG::OnFightButton() { StartRoutine(Story()); }

Engine::Routine DemoCG::Introduction() {
    if (subtitle) subtitle->SetActive(true);
    co_await WaitSeconds{4.0};
    if (lightAnimator) lightAnimator->SetEnabled(true);
    co_await Engine::NextFrame{};
}

Engine::Routine DemoCG::Story() {
    if (!man || !woman) co_return;
    man->MoveTo(woman->GetGameObject()->Position());
    co_await WaitSeconds{1.2};
    // Either unit may be destroyed during a wait, so the references are tested again after each
    // one before they are used.
    if (!man || !woman) co_return;
    man->attackTarget(woman.Get());
    man->Combat();
    co_await WaitSeconds{3.0};
    if (!man || !woman) co_return;
    woman->Die();
    man->Idle();
    co_await WaitSeconds{0.5};
    if (!man) co_return;
    const Engine::Vector3 centre = man->GetGameObject()->Position();
    std::vector<Battle::UnitAI*> surrounding;
    for (int i = 0; i < static_cast<int>(women.size()); ++i) {
        Battle::HeroAI* copy = women[i].Get();
        // A lost copy leaves a gap in the circle, since the others keep the places of their own
        // index.
        if (!copy) continue;
        copy->GetGameObject()->SetPosition(CirclePlace(centre, i));
        copy->GetGameObject()->SetActive(true);
        copy->enemies = {man.Get()};
        copy->Search();
        surrounding.push_back(copy);
    }
    // Set after the loop, so the man searches among only the copies that were really placed.
    man->enemies = surrounding;
    man->Search();
    co_await WaitSeconds{4.0};
    if (man) man->Die();
}

} // namespace Vek::Module::DevTools
