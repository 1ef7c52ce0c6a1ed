#pragma once
// One-purpose components of templates: LogoAction draws its widget with the edge shader
// once the widget is drawn; LordControl starts the lord figure's idle state;
// PropertyPanel is the window that explains every attribute.

#include "core/Hook.h"
#include "engine/scene/Component.h"
#include "engine/ui/Material.h"
#include "ui/framework/Window.h"

#include <functional>
#include <string>

namespace Vek::Engine {
class Animator;
class UILabel;
class UIWidget;
} // namespace Vek::Engine

namespace Vek::Module::Widgets {

class LogoAction : public Engine::CloneableComponent<LogoAction> {
public:
    static constexpr const char* kShader = "Custom/DdyDdx";
    Engine::UIWidget* Widget = nullptr;
    Engine::MaterialPtr widgetMaterial;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Update() override;
};

class LordControl : public Engine::CloneableComponent<LordControl> {
public:
    static constexpr const char* kIdleState = "daiji";
    Engine::Animator* anima = nullptr;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Start() override;
};

class PropertyPanel : public Engine::CloneableComponent<PropertyPanel, UI::Window> {
public:
    std::string_view TypeName() const override { return "PropertyPanel"; }
    // The label of the child "Label" unless set before the window wakes.
    static constexpr const char* kLabelPath = "Label";
    Engine::UILabel* lable = nullptr;
    // The attribute table's description of all attributes (none: empty).
    static inline Core::Hook<std::string()> propsDescribe{"PropertyPanel.propsDescribe"};
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Start() override;
};

} // namespace Vek::Module::Widgets
