// The battle log's guarded note of an HP change: composed only while the switch is on
// in a development build, and shown on the console only when asked; the trace lines'
// blocks of the heroes involved.

#include "battle/core/units/BattleString.h"
#include "battle/core/units/HeroAI.h"
#include "battle/core/units/HeroProps.h"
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
    EXPECT_EQ(log.Count("[battle] 0 00:00 Damage Caster: Target:unit AttakType:Attack DamageValue:30 "),
              Engine::Application::IsDevelopmentBuild() ? 1 : 0);
    DebugBattle::logToConsole = false;
    unit->Damage(hit);
    EXPECT_EQ(log.Count("[battle]"), Engine::Application::IsDevelopmentBuild() ? 1 : 0) << "no sink asked";
    DebugBattle::debugLog = DebugBattle::LogType::None;
}

// Which blocks a trace line carries and the side each shows: a hero of no legion shows
// the side facing the other's legion.
TEST(BattleLogTest, ATraceLineShowsTheHeroesInvolvedOnceEach) {
    Engine::Scene scene;
    scene.MakeActive();
    auto* side = Engine::GameObject::Create("legion")->AddComponent<UnitAI>();
    side->side = 0;
    auto* own = Engine::GameObject::Create("own")->AddComponent<HeroAI>();
    own->legion = side;
    own->formaitonCell = 3;
    auto* loose = Engine::GameObject::Create("loose")->AddComponent<HeroAI>();
    loose->side = 0;
    auto* copy = Engine::GameObject::Create("copy")->AddComponent<HeroAI>();
    copy->summonBy = own;
    struct Case {
        const UnitAI* caster;
        const UnitAI* target;
        std::vector<std::string> blocks;
    };
    const Case cases[] = {
        {own, own, {"Caster&Target:0-3-own state:IDLE"}},
        {copy, own, {"Caster&Target:0-3-own"}},
        {own, loose, {"Caster:0-3-own", "Target:1-0-loose"}},
        {own, nullptr, {"Caster:0-3-own", "Hero is null"}},
    };
    for (const Case& c : cases) {
        const std::string line = BattleString::BattleLogicVauleString(c.caster, c.target, HitVO{}, "op");
        SCOPED_TRACE(line);
        EXPECT_EQ(line.rfind("0 00:00 op\r\n", 0), 0u) << "the frame, the time left and the operation";
        for (const std::string& block : c.blocks) EXPECT_NE(line.find(block), std::string::npos) << block;
        EXPECT_EQ(line.find("Caster&Target") != std::string::npos ? 1u : c.blocks.size(), c.blocks.size());
    }
}

TEST(BattleLogTest, TheAttributeDumpListsTheValuesAboveZero) {
    HeroPropValues props;
    props.values[5] = 1200.0;
    props.values[8] = 0.5;
    props.values[9] = -3.0;
    EXPECT_EQ(BattleString::HeroAttrs(props, "101"), "===>1015:1200     8:0.5     \r\n");
}

// An attribute change names the attribute it changed; only an id the battle has no name
// for shows as its number.
TEST(BattleLogTest, AnAttributeLineNamesTheAttribute) {
    const struct {
        EffectPropertyId id;
        const char* shown;
    } cases[] = {{EffectPropertyId::HpAdd, "PropertyType:HpAdd "},
                 {EffectPropertyId::Gauge, "PropertyType:Gauge "},
                 {EffectPropertyId::AtkSpeedPer, "PropertyType:AtkSpeedPer "},
                 {EffectPropertyId::HPLowerBound, "PropertyType:HPLowerBound "},
                 {static_cast<EffectPropertyId>(7), "PropertyType:7 "}};
    for (const auto& c : cases) {
        const std::string line = BattleString::PropertyString(nullptr, nullptr, c.id, 0.25, "fx");
        EXPECT_NE(line.find(c.shown), std::string::npos) << line;
    }
}

} // namespace
} // namespace Vek::Module::Battle
