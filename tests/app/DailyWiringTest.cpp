// The horse race and the daily board outlive the window wiring: at the client's end the
// wiring goes first and the scene's windows after it, so a race window destroyed then
// asks its ports for a window manager that no longer exists.

#include "DailyWiring.h"
#include "WiringStage.h"

#include "activities/daily/DailyPorts.h"
#include "activities/shop/race/HorseRacingService.h"
#include "core/ModuleContext.h"
#include "engine/inject/InjectionBinder.h"
#include "startup/AppPorts.h"
#include "ui/template/UiWiring.h"

#include <gtest/gtest.h>

#include <memory>

namespace Vek::App {
namespace {

TEST(DailyWiringTest, TheRaceAndBoardPortsAskNoWindowManagerOnceTheWiringIsGone) {
    WiringStage stage;
    Core::ModuleContext& context = stage.context;
    std::unique_ptr<Module::UI::UiWiring>& ui = stage.ui;
    PlugDaily(context, *ui);
    const auto race = context.injectionBinder().GetOrBindSingle<Module::HorseRacing::HorseRacingService>();
    ASSERT_TRUE(race);

    ui.reset();
    // The race window's end closes the race's windows; with the wiring gone nothing is there
    // to close them, and nothing is touched.
    race->ports.closeMenu(333, true);
    race->ports.openMenu(333);
    EXPECT_FALSE(race->ports.isMenuVisible(333));
    EXPECT_FALSE(race->ports.isMenuUnlocked(333));
    Module::Activity::DailyPorts& board = Module::Activity::DailyPorts::Current();
    board.openMenu(88);
    EXPECT_FALSE(board.isMenuUnlocked(88));
    Module::Activity::DailyPorts::Current() = Module::Activity::DailyPorts();
    Core::AppPorts::Current() = Core::AppPorts();
}

} // namespace
} // namespace Vek::App
