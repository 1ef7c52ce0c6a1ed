#include "widgets/controls/TemplateHelpers.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UITweener.h"

#include <any>

namespace Vek::Module::Widgets {

Engine::Component* InfoSwitcher::Select(int n) {
    Engine::Component* selected = nullptr;
    for (std::size_t i = 0; i < components.size(); ++i) {
        Engine::Component* component = components[i];
        if (!component) continue;
        const bool on = static_cast<int>(i) == n;
        component->SetEnabled(on);
        if (on) selected = component;
    }
    return selected;
}

void InfoSwitcher::RemapReferences(const Engine::CloneMap& map) {
    for (Engine::Component*& component : components) component = map.Map(component);
}

void ResetTweenPosition::Start() {
    tween = GetComponent<Engine::TweenPosition>();
    if (!tween) return;
    const Engine::Vector3 here = GetGameObject()->LocalPosition();
    tween->from = here;
    tween->to = here + offset;
}

void AutoClearInput::RemapReferences(const Engine::CloneMap& map) { input = map.Map(input); }

void AutoClearInput::Awake() {
    RegisterMessage("OnClick", [this](const std::any&) { OnClick(); });
}

void AutoClearInput::OnClick() {
    if (input && input->value() == input->defaultText) input->value("");
}

} // namespace Vek::Module::Widgets
