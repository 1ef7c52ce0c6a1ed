#pragma once
// What a feature's wiring is plugged into in these tests: an active scene holding the
// client's root, the window wiring on that root, and a module context of its own.

#include "core/ModuleContext.h"
#include "core/ModuleRoot.h"
#include "engine/inject/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "ui/template/UiWiring.h"

#include <memory>

namespace Vek::App {

struct WiringStage {
    WiringStage() : root(ActiveRoot(scene)) {}

    Engine::Scene scene;
    Engine::GameObject* root;
    // A test may drop the window wiring before the rest, as the client does at its end.
    std::unique_ptr<Module::UI::UiWiring> ui =
        std::make_unique<Module::UI::UiWiring>(Module::UI::UiWiringInputs{.root = root});
    Engine::TypeRegistry registry;
    Core::ModuleRoot moduleRoot{registry};
    Core::ModuleContext context{moduleRoot, registry};

private:
    static Engine::GameObject* ActiveRoot(Engine::Scene& scene) {
        scene.MakeActive();
        return Engine::GameObject::Create("MainRoot");
    }
};

} // namespace Vek::App
