// The inventory's hooks on the time manager across sessions.

#include "ItemWiring.h"
#include "WiringStage.h"

#include "core/ModuleContext.h"
#include "core/TimeManager.h"
#include "startup/AppPorts.h"
#include "ui/template/UiWiring.h"

#include <gtest/gtest.h>

namespace Vek::App {
namespace {

TEST(ItemWiringTest, EveryGameStartHooksTheExpiryCheckOnceAgainAfterTheWayBackToLogin) {
    WiringStage stage;
    Core::ModuleContext& context = stage.context;
    Module::UI::UiWiring& ui = *stage.ui;
    Core::TimeManager time;
    PlugItems(context, ui, &time, nullptr);
    const auto gameStart = Core::AppPorts::Current().gameStart;
    ASSERT_TRUE(gameStart);

    gameStart->StartFeatureHooks();
    gameStart->StartFeatureHooks();
    EXPECT_EQ(time.OnUpdate.ListenerCount(), 1u) << "a second game start does not hook twice";
    time.ResetAllActions(); // a logout or a kick drops the session's hooks
    EXPECT_EQ(time.OnUpdate.ListenerCount(), 0u);
    gameStart->StartFeatureHooks();
    EXPECT_EQ(time.OnUpdate.ListenerCount(), 1u) << "the next session checks expiry again";
    Core::AppPorts::Current().gameStart = nullptr;
}

} // namespace
} // namespace Vek::App
