#pragma once
// One-purpose components that templates attach: a switch between components, a tween
// start taken from where the object stands, an input that clears its placeholder text,
// parameters for click handlers, and value holders read by editing tools.

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"

#include <string>
#include <vector>

namespace Vek::Engine {
class UIInput;
class TweenPosition;
} // namespace Vek::Engine

namespace Vek::Module::Widgets {

class InfoSwitcher : public Engine::CloneableComponent<InfoSwitcher> {
public:
    std::vector<Engine::Component*> components;

    // Enables component n and disables every other; none when n is outside the list.
    Engine::Component* Select(int n);

    void RemapReferences(const Engine::CloneMap& map) override;
};

class ResetTweenPosition : public Engine::CloneableComponent<ResetTweenPosition> {
public:
    Engine::Vector3 offset{};
    Engine::TweenPosition* tween = nullptr;

protected:
    void Start() override;
};

class AutoClearInput : public Engine::CloneableComponent<AutoClearInput> {
public:
    Engine::UIInput* input = nullptr;

    void OnClick();
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;
};

class EventParam : public Engine::CloneableComponent<EventParam> {
public:
    int iparam0 = 0;
    int iparam1 = 0;
    float fparam0 = 0.f;
    float fparam1 = 0.f;
    std::string sparam0;
    std::string sparam1;
};

// Lets window templates carry event parameters ("Vek.Module.Widgets.EventParam", each
// parameter by its name as a text); a text that does not read is logged and leaves its default.
void RegisterEventParamTemplates();

class AdjustAllPanelDepth : public Engine::CloneableComponent<AdjustAllPanelDepth> {
public:
    int delta = 0;
};

class AdjustAllWidgetDepth : public Engine::CloneableComponent<AdjustAllWidgetDepth> {
public:
    int delta = 0;
};

class AdjustAllWidgetSize : public Engine::CloneableComponent<AdjustAllWidgetSize> {
public:
    Engine::Vector2 scale{1.f, 1.f};
};

} // namespace Vek::Module::Widgets
