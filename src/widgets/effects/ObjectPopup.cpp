/*
 * Walks a list of objects in a single routine whose list, index and completion live in the
 * component.
 */
#include "widgets/effects/ObjectPopup.h"

#include "engine/ui/UITweener.h"

#include <utility>

namespace Vek::Module::Effects {

void ObjectPopup::PlayingPopUp(std::vector<Engine::GameObject*> items, std::function<void()> completion,
                               float delay) {
    // The old routine must stop first, because it reads the same list and index that are replaced
    // here.
    StopRoutine(running_);
    _itemList.assign(items.begin(), items.end());
    _index = 0;
    propUpCompelet = std::move(completion);
    running_ = StartRoutine(PopAll(delay));
}

Engine::Routine ObjectPopup::PopAll(float delay) {
    co_await Engine::WaitSeconds(delay);
    while (_index < _itemList.size()) {
        if (Engine::GameObject* object = _itemList[_index].Get()) PopIn(object);
        ++_index;
        // No wait follows the last object: three objects with a timer of 0.3 appear at 0, 0.3 and
        // 0.6 seconds after the delay, and the completion runs at 0.6, while the last is still
        // fading.
        if (_index < _itemList.size()) co_await Engine::WaitSeconds(timer);
    }
    // Taken out before the call, so a completion that starts a new pop-in keeps its own.
    if (auto completion = std::exchange(propUpCompelet, {})) completion();
}

void ObjectPopup::PopIn(Engine::GameObject* object) {
    object->SetActive(true);
    auto* fade = Engine::TweenAlpha::Begin(object, kFadeSeconds, 1.f);
    fade->value(0.f);
    fade->from = 0.f;
}

void ObjectPopup::OnDestroy() { propUpCompelet = nullptr; }

} // namespace Vek::Module::Effects
