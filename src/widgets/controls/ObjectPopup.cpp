/*
 * A coroutine walks the stored list at a fixed pace, and list, position and callback live in
 * members, so PlayingPopUp must stop the previous run as it replaces them, or two runs would
 * advance the same _index.
 */
#include "widgets/controls/ObjectPopup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UITweener.h"

#include <utility>

namespace Vek::Module::Widgets {

void ObjectPopup::PlayingPopUp(std::vector<Engine::GameObject*> items, std::function<void()> completion,
                               float delay) {
    _itemList.assign(items.begin(), items.end());
    _index = 0;
    propUpCompelet_ = std::move(completion);
    StopRoutine(running_);
    running_ = StartRoutine(Run(delay));
}

Engine::Routine ObjectPopup::Run(float delay) {
    co_await Engine::WaitSeconds{delay};
    for (; _index < _itemList.size(); ++_index) {
        Engine::GameObject* item = _itemList[_index].Get();
        // An entry that reads as null is skipped at once, without using up a pause.
        if (!item) continue;
        item->SetActive(true);
        auto* fade = item->GetComponent<Engine::TweenAlpha>();
        if (!fade) fade = item->AddComponent<Engine::TweenAlpha>();
        fade->from = 0.f;
        fade->to = 1.f;
        fade->duration = kFadeSeconds;
        fade->ResetToBeginning();
        fade->PlayForward();
        // With the default 0.3 s pause and the 0.8 s fade, neighbouring fades overlap.
        co_await Engine::WaitSeconds{timer};
    }
    // Once, after the last object: a caller that chains the next step on this must not
    // see it twice.
    if (auto done = std::exchange(propUpCompelet_, nullptr)) done();
}

} // namespace Vek::Module::Widgets
