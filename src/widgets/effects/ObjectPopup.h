#pragma once
// Pops objects in one by one: each is activated and fades in, the next one `timer`
// seconds later; the completion runs once, when the last object has popped in.

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <functional>
#include <vector>

namespace Vek::Module::Effects {

class ObjectPopup : public Engine::Component {
public:
    static constexpr float kFadeSeconds = 0.8f;
    float timer = 0.3f;

    // Starts over (a pop-in under way is dropped with its completion).
    void PlayingPopUp(std::vector<Engine::GameObject*> items, std::function<void()> completion, float delay);

protected:
    void OnDestroy() override;

private:
    Engine::Routine PopAll(float delay);
    void PopIn(Engine::GameObject* object);

    std::vector<Engine::Ref<Engine::GameObject>> _itemList;
    std::size_t _index = 0;
    std::function<void()> propUpCompelet;
    Engine::RoutineHandle running_;
};

} // namespace Vek::Module::Effects
