// The battle log's guarded note of an HP change: composed only while the switch is on
// in a development build, and shown on the console only when asked.

#include "battle/core/units/UnitAI.h"
#include "battle/core/world/HitVO.h"
#include "devtools/battlelog/DebugBattle.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "tests/core/LogCapture.h"

#include <gtest/gtest.h>

namespace Vek::Module::Battle {
namespace {

using DevTools::DebugBattle;

TEST(BattleLogTest, AnHpChangeIsNotedOnlyWhileTheBattleLogIsSwitchedOn) {
    Engine::Scene scene;
    scene.MakeActive();
    auto* unit = Engine::GameObject::Create("unit")->AddComponent<UnitAI>();
    unit->SetHp(100.0, 100.0);
    HitVO hit;
    hit.damageVO.value = 30.0;
    Core::Testing::LogCapture log;
    DebugBattle::logToConsole = true;
    unit->Damage(hit);
    EXPECT_EQ(log.Count("[battle]"), 0) << "the switch is off by default";

    DebugBattle::debugLog = DebugBattle::LogType::Discrete;
    unit->Damage(hit);
    EXPECT_EQ(log.Count("[battle] damage 30"), Engine::Application::IsDevelopmentBuild() ? 1 : 0);
    DebugBattle::logToConsole = false;
    unit->Damage(hit);
    EXPECT_EQ(log.Count("[battle]"), Engine::Application::IsDevelopmentBuild() ? 1 : 0) << "no sink asked";
    DebugBattle::debugLog = DebugBattle::LogType::None;
}

} // namespace
} // namespace Vek::Module::Battle
