/*
 * Restarts an effect's tweens and hangs the hiding step on the one that ends last.
 */
#include "items/equipwin/EffectOnce.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UITweener.h"

#include <algorithm>

namespace Vek::Module::Inventory {

void PlayOnce(Engine::GameObject* effect, Engine::Component* owner) {
    if (!effect) return;
    effect->SetActive(true);
    const auto tweens = effect->GetComponents<Engine::UITweener>();
    for (Engine::UITweener* tween : tweens) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    // The end is delay plus duration: 0.5 + 0.3 outlasts 0 + 0.6.
    const auto last = std::max_element(tweens.begin(), tweens.end(), [](const auto* a, const auto* b) {
        return a->delay + a->duration < b->delay + b->duration;
    });
    if (last == tweens.end()) return;
    // Drops this owner's step from an earlier play, so replays don't pile up; callbacks of other
    // owners stay.
    std::erase_if((*last)->onFinished,
                  [owner](const Engine::EventDelegate& done) { return done.target.Get() == owner; });
    (*last)->onFinished.push_back({[shown = Engine::Ref<Engine::GameObject>(effect)] {
                                       if (Engine::GameObject* done = shown.Get()) done->SetActive(false);
                                   },
                                   owner, "PlayOnce"});
}

} // namespace Vek::Module::Inventory
