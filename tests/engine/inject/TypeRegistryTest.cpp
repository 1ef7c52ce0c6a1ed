/*
 * Checks how classes are registered by full name and found again by name or by type id. Add enters
 * a class the registry can create, while AddExisting enters one whose instance comes from a
 * callback. Both can carry an InjectableInfo marker, which the tests read back from the entry
 * found.
 */
#include "engine/inject/TypeRegistry.h"

#include <gtest/gtest.h>

namespace Vek::Engine {
namespace {

struct BattleManager {
    static BattleManager* instance;
    int battles = 0;
};
BattleManager* BattleManager::instance = nullptr;

struct FlowState {
    void Execute() {}
};

TEST(TypeRegistryTest, ResolvesFullNamesToFactoriesAndMarkers) {
    TypeRegistry registry;
    registry.Add<FlowState>("Vek.Core.FlowState", InjectableInfo{.single = false});
    // The callback is run at each request and its result is not remembered, so the same entry
    // answers null first and &scene once the static pointer is set.
    registry.AddExisting<BattleManager>(
        "Vek.Module.Battle.BattleManager", [] { return BattleManager::instance; },
        InjectableInfo{.single = true, .autogen = true});

    const RegisteredClass* flow = registry.Find("Vek.Core.FlowState");
    ASSERT_NE(flow, nullptr);
    EXPECT_EQ(flow->cls.id, TypeIdOf<FlowState>());
    ASSERT_TRUE(flow->injectable.has_value());
    EXPECT_FALSE(flow->injectable->single);
    // Execute is found from the class itself: FlowState declares one, and nothing in the Add call
    // mentions it.
    EXPECT_NE(flow->cls.execute, nullptr);
    EXPECT_NE(flow->cls.create(), nullptr);

    const RegisteredClass* battle = registry.FindType(TypeIdOf<BattleManager>());
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->fullName, "Vek.Module.Battle.BattleManager");
    EXPECT_TRUE(battle->injectable->autogen);
    EXPECT_EQ(battle->existingInstance(), nullptr);
    BattleManager scene;
    BattleManager::instance = &scene;
    EXPECT_EQ(battle->existingInstance(), &scene);
    // scene is a local, so the static pointer would dangle after the test if it were not cleared.
    BattleManager::instance = nullptr;

    EXPECT_EQ(registry.Find("Vek.Module.Battle.Unknown"), nullptr);
    // Names are matched with their case: the same letters in lower case find nothing.
    EXPECT_EQ(registry.Find("vek.module.battle.battlemanager"), nullptr);
}

TEST(TypeRegistryTest, EntriesKeepRegistrationOrderAndLaterNameWins) {
    TypeRegistry registry;
    registry.Add<FlowState>("B");
    registry.Add<BattleManager>("A");
    registry.Add<BattleManager>("B", InjectableInfo{.single = true});
    // Three additions leave two entries, because the second "B" replaces the first in place. It
    // keeps position 0 but now describes BattleManager with its marker.
    ASSERT_EQ(registry.All().size(), 2u);
    EXPECT_EQ(registry.All()[0].fullName, "B");
    EXPECT_EQ(registry.Find("B")->cls.id, TypeIdOf<BattleManager>());
    EXPECT_TRUE(registry.Find("B")->injectable->single);
}

} // namespace
} // namespace Vek::Engine
