// The battle service hands the battle context the battle-type table when it starts and
// takes the table and the bundle back, clearing the context, when it is cleaned up. The
// bundle's loading itself is played by the road to play (the client's log names it).

#include "battle/core/service/BattleManager.h"

#include "battle/core/data/BundleProvider.h"
#include "battle/core/model/BattleModel.h"
#include "battle/core/world/BattleUtility.h"

#include <gtest/gtest.h>

namespace Vek::Module::Battle {
namespace {

TEST(BattleManagerTest, GivesTheContextItsTablesAndTakesThemBack) {
    BattleModel types;
    BattleManager service;
    EXPECT_EQ(BattleManager::instance, &service);
    service.battleModel = &types;
    service.Initialize();
    EXPECT_EQ(service.Status(), Core::InitState::Inited) << "without an asset manager: logged, not waiting";
    EXPECT_EQ(BattleUtility::battleModel, &types);

    BattleUtility::InitializeBundleData(std::make_shared<BundleProvider>());
    BattleUtility::uidpool = 40;
    service.Cleanup();
    EXPECT_EQ(BattleUtility::battleModel, nullptr);
    EXPECT_EQ(BattleUtility::bundleData(), nullptr);
    EXPECT_EQ(BattleUtility::uidpool, 0) << "the context is cleared";
    EXPECT_EQ(service.Status(), Core::InitState::None);
}

} // namespace
} // namespace Vek::Module::Battle
