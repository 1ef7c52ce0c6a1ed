// The worship service as the client plugs it: the home city's structure activation
// reaches it once while it is initialised, and not at all after its clean-up.

#include "WiringStage.h"
#include "WorshipWiring.h"

#include "activities/shop/events/WorshipManager.h"
#include "core/ModuleContext.h"
#include "engine/inject/InjectionBinder.h"
#include "player/city/ImperialCitySignals.h"
#include "ui/template/UiWiring.h"

#include <gtest/gtest.h>

namespace Vek::App {
namespace {

TEST(WorshipWiringTest, StructureElevensActivationShowsTheBubbleOnceAndNotAfterCleanup) {
    WiringStage stage;
    Core::ModuleContext& context = stage.context;
    Module::UI::UiWiring& ui = *stage.ui;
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
