// The worship service as the client plugs it: the home city's structure activation
// reaches it once while it is initialised, and not at all after its clean-up.

#include "WorshipWiring.h"

#include "activities/shop/events/WorshipManager.h"
#include "core/ModuleContext.h"
#include "core/ModuleRoot.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/inject/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "player/city/ImperialCitySignals.h"
#include "ui/template/UiWiring.h"

#include <gtest/gtest.h>

namespace Vek::App {
namespace {

TEST(WorshipWiringTest, StructureElevensActivationShowsTheBubbleOnceAndNotAfterCleanup) {
    Engine::Scene scene;
    scene.MakeActive();
    Engine::GameObject* root = Engine::GameObject::Create("MainRoot");
    Module::UI::UiWiring ui(Module::UI::UiWiringInputs{.root = root});
    Engine::TypeRegistry registry;
    Core::ModuleRoot moduleRoot(registry);
    Core::ModuleContext context(moduleRoot, registry);
    PlugWorship(context, ui, nullptr);
    Engine::InjectionBinder& binder = context.injectionBinder();
    const auto manager = binder.GetOrBindSingle<Module::Worship::WorshipManager>();
    std::vector<int> bubbles;
    manager->ports.isMenuOpen = [](int) { return true; };
    manager->ports.setStructureBubble = [&bubbles](int structure, int, std::string icon, int) {
        if (!icon.empty()) bubbles.push_back(structure);
    };
    const auto activated =
        binder.GetOrBindSingle<Module::ImperialCity::ImperialCityStructureActivateSignal>();

    manager->Initialize();
    activated->Dispatch(11);
    EXPECT_EQ(bubbles, std::vector<int>{11}) << "one bubble per activation";
    manager->Cleanup();
    activated->Dispatch(11);
    EXPECT_EQ(bubbles.size(), 1u) << "a cleaned-up service follows no activation";
}

} // namespace
} // namespace Vek::App
