#include "battle/core/service/BattleInjectables.h"

#include "engine/inject/TypeRegistry.h"
#include "startup/ModelCatalog.h"

#include <gtest/gtest.h>

namespace Vek::Module::Battle {
namespace {

// The data initialisation starts the model and the service by their full names; the pause signal and the
// bundle's provider are single instances of the context.
TEST(BattleInjectablesTest, TheBattleClassesAreKnownByTheirFullNames) {
    Engine::TypeRegistry registry;
    RegisterBattleInjectables(registry);
    for (const char* name : {"Vek.Module.Battle.BattleModel", "Vek.Module.Battle.BattleManager",
                             "Vek.Module.Battle.BattlePauseSignal", "Vek.Module.Battle.BundleProvider"}) {
        SCOPED_TRACE(name);
        const Engine::RegisteredClass* entry = registry.Find(name);
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(entry->injectable);
        EXPECT_TRUE(entry->injectable->single);
    }
    EXPECT_TRUE(Core::ModelCatalog::Shared().Has("Vek.Module.Battle.BattleModel"));
    EXPECT_TRUE(Core::ModelCatalog::Shared().Has("Vek.Module.Battle.BattleManager"));
}

} // namespace
} // namespace Vek::Module::Battle
