// The barbarian-war menu's gate: closed before the service is initialised, then open
// from the lord level of constant 1723.

#include "nationwar/nanban/NanbanManager.h"
#include "player/account/UserData.h"

#include <gtest/gtest.h>

namespace Vek::Module::NationWar {
namespace {

// Takes a manager through its life, with the account level and the constant supplied by the test,
// and asks at each stage whether the menu shows; Initialize has to come before the gate can open.
TEST(NanbanManager, TheMenuShowsFromTheLevelOfConstant1723OnceInitialised) {
    NanbanManager manager;
    manager.useData = std::make_shared<Core::UserData>();
    // Other ids get an empty list, so the gate opens at 35 only if 1723 is the id asked for.
    manager.constvarConfigset = [](int id) { return id == 1723 ? std::vector<int>{35} : std::vector<int>{}; };
    manager.useData->Account.level = 35;
    EXPECT_FALSE(manager.IsShowMenu()) << "not before Initialize";
    manager.Initialize();
    EXPECT_EQ(manager.Status(), Core::InitState::Inited);
    EXPECT_TRUE(manager.IsShowMenu()) << "a level equal to the constant";
    manager.useData->Account.level = 34;
    EXPECT_FALSE(manager.IsShowMenu());
    manager.Cleanup();
    // Level 80 is far above 35, so the level cannot be what keeps the menu closed here.
    manager.useData->Account.level = 80;
    EXPECT_FALSE(manager.IsShowMenu()) << "cleaned up";
}

TEST(NanbanManager, AMissingConstantKeepsTheMenuClosed) {
    NanbanManager manager;
    manager.useData = std::make_shared<Core::UserData>();
    manager.useData->Account.level = 200;
    manager.Initialize();
    EXPECT_FALSE(manager.IsShowMenu());
}

} // namespace
} // namespace Vek::Module::NationWar
