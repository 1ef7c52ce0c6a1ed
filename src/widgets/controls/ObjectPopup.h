#pragma once
// Pops objects in one by one, each fading in, and reports once when all are shown.

#include "engine/scene/Component.h"

#include <functional>
#include <vector>

namespace Vek::Module::Widgets {

class ObjectPopup : public Engine::CloneableComponent<ObjectPopup> {
public:
    static constexpr float kFadeSeconds = 0.8f;

    float timer = 0.3f;

    void PlayingPopUp(std::vector<Engine::GameObject*> items, std::function<void()> completion, float delay);

protected:
    void OnDestroy() override { propUpCompelet_ = nullptr; }

private:
    Engine::Routine Run(float delay);

    std::vector<Engine::Ref<Engine::GameObject>> _itemList;
    std::size_t _index = 0;
    std::function<void()> propUpCompelet_;
    Engine::RoutineHandle running_;
};

} // namespace Vek::Module::Widgets
