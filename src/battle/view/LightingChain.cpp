/*
 * Plays a test chain of lightning between listed objects. CreateLightening starts the Chain
 * routine, which works on its own weak copy of the targets and templates, so changes to the fields
 * do not affect a chain already running.
 */
#include "battle/view/LightingChain.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Renderer.h"
#include "widgets/effects/Shake.h"

namespace Vek::Module::Battle {

void LightingChain::CreateLightening() {
    // One link needs two ends, so a shorter list starts nothing.
    if (targets.size() < 2) return;
    StartRoutine(Chain());
}

void LightingChain::RemapReferences(const Engine::CloneMap& map) {
    lighteningPrefab = map.Map(lighteningPrefab);
    lighteningDamagePrefab = map.Map(lighteningDamagePrefab);
    for (Engine::GameObject*& target : targets) target = map.Map(target);
}

Engine::Routine LightingChain::Chain() {
    // The chain as it stood when it started, held weakly: a link whose end is gone is skipped.
    const std::vector<Engine::Ref<Engine::GameObject>> chain(targets.begin(), targets.end());
    // The templates are held weakly as well, because they may be destroyed during a wait; each
    // link checks them again.
    const Engine::Ref<Engine::GameObject> line(lighteningPrefab);
    const Engine::Ref<Engine::GameObject> hit(lighteningDamagePrefab);
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
        Engine::GameObject* from = chain[i].Get();
        Engine::GameObject* to = chain[i + 1].Get();
        // Skipping a link also skips its wait, so the next pair is tried at once.
        if (from == nullptr || to == nullptr) continue;
        if (auto* shake = to->GetComponent<Effects::Shake>()) shake->DoShake(duration);
        if (const Engine::GameObject* prefab = line.Get()) {
            Engine::GameObject* link = Engine::Object::Instantiate(*prefab);
            link->SetActive(true);
            if (auto* renderer = link->GetComponentInChildren<Engine::LineRenderer>(true)) {
                // The ends are read once, when the link is drawn; the line does not follow targets
                // that move later.
                renderer->SetPosition(0, from->Position());
                renderer->SetPosition(1, to->Position());
            }
        }
        if (const Engine::GameObject* prefab = hit.Get()) {
            Engine::GameObject* struck = Engine::Object::Instantiate(*prefab, to);
            struck->SetActive(true);
            struck->SetLocalPosition({0.0f, 0.0f, 0.0f});
        }
        co_await Engine::WaitSeconds{delay};
    }
}

} // namespace Vek::Module::Battle
