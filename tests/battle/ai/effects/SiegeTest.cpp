// A siege unit: 100 of 100 HP at its start, death when its HpAdd seconds have run out
// whatever it took, none by time without a lifetime.

#include "../AiField.h"

#include "battle/ai/skills/SiegeAI.h"
#include "battle/core/units/Behaviors.h"
#include "battle/core/units/HeroAI.h"

#include <gtest/gtest.h>

namespace Vek::Module::Battle {
namespace {

using Testing::AiField;

TEST(SiegeTest, ItLivesItsHpAddSecondsAt100Hp) {
    struct Case {
        double lifetime;
        bool diesBy31s;
    };
    for (const Case& c : {Case{30.0, true}, Case{0.0, false}, Case{-4.0, false}}) {
        SCOPED_TRACE(c.lifetime);
        AiField field;
        HeroAI* siege = field.Add({"S", 0, 0, 0, 5000, 5000});
        std::static_pointer_cast<HeroPropValues>(siege->heroProp)->values[SiegeAI::kHpAdd] = c.lifetime;
        auto* timer = siege->GetGameObject()->AddComponent<SiegeAI>();
        field.stepper.Step();
        EXPECT_EQ(siege->hp, 100.0);
        EXPECT_EQ(siege->hpMax, 100.0);
        const int steps = static_cast<int>(c.lifetime / BattleTime::defaultTime);
        if (steps > 2) field.stepper.Steps(steps - 2);
        EXPECT_TRUE(siege->IsAlive()) << "alive just before its time";
        field.stepper.Steps(60);
        EXPECT_EQ(siege->IsAlive(), !c.diesBy31s);
        EXPECT_EQ(timer->duration, 0.0 + (c.lifetime > 0.0 ? 0.0 : c.lifetime));
    }
}

// Only the siege hero's fights cast on a full gauge by themselves.
TEST(SiegeTest, EveryFightItsHeroTakesUpCastsItsSkillOnAFullGauge) {
    AiField field;
    HeroAI* siege = field.Add({"S", 0, 0, 0});
    HeroAI* hero = field.Add({"H", 0, 1, 0});
    siege->GetGameObject()->AddComponent<SiegeAI>();
    field.stepper.Step();
    EXPECT_EQ(siege->behaviorMaster->GetBehavior<Combat>()->autoSkill, 1);
    EXPECT_EQ(hero->behaviorMaster->GetBehavior<Combat>()->autoSkill, 0);
}

} // namespace
} // namespace Vek::Module::Battle
