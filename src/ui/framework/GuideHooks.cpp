/*
 * Carries input from a highlighted element to the guide: engine messages arrive at the handlers
 * set in Awake, and a click ends in Report, which passes the step's index on. The two containers
 * search for their views at each call and keep no list.
 */
#include "ui/framework/GuideHooks.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"

#include <any>

namespace Vek::Module::UI {

// The copy's index also goes back to -1, so it belongs to no step until one is set.
ScenarioObject::ScenarioObject(const ScenarioObject& other)
    : Engine::CloneableComponent<ScenarioObject>(other), closeOnClick(other.closeOnClick) {}

ScenarioObject* ScenarioObject::Of(Engine::GameObject* element) {
    if (!element) return nullptr;
    auto* target = element->GetComponent<ScenarioObject>();
    return target ? target : element->AddComponent<ScenarioObject>();
}

void ScenarioObject::Awake() {
    RegisterMessage("OnClick", [this](const std::any&) { OnClick(); });
    RegisterMessage("OnPress", [this](const std::any& argument) {
        // The pointer form of any_cast gives null for an argument that isn't a bool, which then
        // counts as not pressed instead of throwing.
        const bool* pressed = std::any_cast<bool>(&argument);
        OnPress(pressed && *pressed);
    });
}

void ScenarioObject::OnClick() {
    Core::Debugger::Log("ScenarioObject OnClick");
    // With closeOnClick set, a click reports nothing and only ToNextStep ends the step.
    if (!closeOnClick) Report();
}

void ScenarioObject::Click() {
    if (!closeOnClick) Report();
}

void ScenarioObject::ToNextStep() { Report(); }

void ScenarioObject::OnPress(bool pressed) {
    if (pressed && !OnMouseDownHandler.Empty()) OnMouseDownHandler();
}

void ScenarioObject::Report() { OnClickHandler(index); }

std::vector<IQuideView*> ScenarioContainer::views() const {
    Engine::GameObject* self = GetGameObject();
    return self ? self->GetComponentsInChildren<IQuideView>(true) : std::vector<IQuideView*>{};
}

std::vector<IAutoGuideView*> AutoGuideContainer::views() const {
    Engine::GameObject* self = GetGameObject();
    return self ? self->GetComponentsInChildren<IAutoGuideView>(true) : std::vector<IAutoGuideView*>{};
}

} // namespace Vek::Module::UI
