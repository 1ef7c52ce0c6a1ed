// What the feature subsystems' signals hand the script bridge.

#include "LuaSignalWiring.h"
#include "battle/core/record/BattleVO.h"
#include "battle/core/service/BattlePreviewSignals.h"
#include "engine/inject/InjectionBinder.h"
#include "heroes/watchers/HeroWatcherSignals.h"
#include "lua/LuaSignalSources.h"

#include <gtest/gtest.h>

#include <utility>

namespace Vek::App {
namespace {

using Module::ScriptArgs;

class LuaSignalWiringTest : public ::testing::Test {
protected:
    // The registry of sources is shared by the whole process and this runs before each test.
    // Adding the sources again must not forward a signal twice, since the tests compare the whole
    // `heard` list.
    void SetUp() override { AddFeatureLuaSignalSources(); }

    // Subscribes to the source of `signalClass`, recording what it forwards.
    void Listen(const char* signalClass) {
        // An ASSERT here returns from Listen alone. The calling test would go on without a
        // subscription and fail at its own check as well.
        const Module::LuaSignalSources::Source* source = Module::LuaSignalSources::Shared().Find(signalClass);
        ASSERT_NE(source, nullptr) << signalClass;
        // The source subscribes through this fixture's binder, so a test has to dispatch the
        // signal it gets from the same binder.
        unsubscribe_ = (*source)(
            binder, [this](const ScriptArgs& args) { heard.push_back(Module::objToTableText(&args)); });
    }
    void TearDown() override {
        // The exchange empties the member before the call, so a second TearDown does nothing. The
        // unsubscribing test relies on this: it calls TearDown itself and the framework calls it
        // again.
        if (unsubscribe_) std::exchange(unsubscribe_, nullptr)();
    }

    Engine::InjectionBinder binder;
    // The table text of each forwarded argument list.
    std::vector<std::string> heard;

private:
    Module::LuaSignalSources::Unsubscribe unsubscribe_;
};

TEST_F(LuaSignalWiringTest, ABattleExitGoesAsItsTypeThenWinDamageInHundredsAndCancel) {
    Listen("BattleExitSignal");
    Module::Battle::BattleVO battle;
    battle.battleType = 3;
    battle.resultVO.isWin = true;
    // The damage goes out in whole hundreds with the rest dropped: 12399 / 100 = 123. The booleans
    // arrive as the quoted words 'True' and 'False'.
    battle.resultVO.doHarm = 12399;
    binder.GetOrBindSingle<Module::Battle::BattleExitSignal>()->Dispatch(battle);
    EXPECT_EQ(heard, std::vector<std::string>{"return {3 , 'True' , 123 , 'False'}"});
}

TEST_F(LuaSignalWiringTest, AVioletStageChangeNamesTheHeroAndItsStage) {
    Listen("VioletHeroStageChangeSignal");
    // The stage is passed whole, as a plain decimal number: 0x85 is 8 * 16 + 5 = 133.
    binder.GetOrBindSingle<Module::Hero::VioletHeroStageChangeSignal>()->Dispatch(12, std::uint64_t(0x85));
    EXPECT_EQ(heard, std::vector<std::string>{"return {12 , 133}"});
}

TEST_F(LuaSignalWiringTest, UnsubscribingStopsTheForwarding) {
    Listen("BattleExitSignal");
    TearDown();
    Module::Battle::BattleVO battle;
    binder.GetOrBindSingle<Module::Battle::BattleExitSignal>()->Dispatch(battle);
    EXPECT_TRUE(heard.empty());
}

} // namespace
} // namespace Vek::App
