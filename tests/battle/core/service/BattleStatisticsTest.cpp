// The statistics of a running battle: the world registers side A's heroes (and side
// B's in a PvP battle) when it builds its field; hits add to the dealer's damage and
// the target's damage taken; an unregistered unit is only logged.

#include "../scene/BattleRun.h"

#include "battle/core/record/HeroInfo.h"
#include "battle/core/service/BattleManager.h"
#include "battle/core/world/HitVO.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

namespace Vek::Module::Battle {
namespace {

TEST(BattleStatisticsTest, HitsCountForTheRegisteredUnits) {
    for (const bool pvp : {false, true}) {
        SCOPED_TRACE(pvp ? "PvP" : "PvE");
        BattleManager manager;
        Testing::BattleRun run({.fixture = "battle_5v5_lord"});
        run.vo.battleManager = &manager;
        run.vo.isPvP = pvp;
        run.Frames(1);
        ASSERT_EQ(manager.battleWorld, run.world);
        ASSERT_EQ(manager._heroInfos.size(), pvp ? 2u : 1u);
        EXPECT_EQ(manager._heroInfos[0].size(), 5u);
        for (const auto& [id, unit] : manager._heroInfos[0]) {
            const HeroAI* hero = run.world->legionA->heroes[0];
            for (const HeroAI* each : run.world->legionA->heroes)
                if (each->uniqueId == id) hero = each;
            EXPECT_EQ(unit.heroId, hero->heroId);
            EXPECT_EQ(unit.name.find("Vek.Module"), std::string::npos) << unit.name;
            const HeroPropertyRow* row = HeroPropertyTable::Get(hero->heroId);
            EXPECT_EQ(unit.name, row != nullptr ? row->name : hero->GetGameObject()->Name())
                << "the hero's name, never its record's type";
        }

        HeroAI* dealer = run.world->legionA->heroes[0];
        HeroAI* enemy = run.world->legionB->heroes[1];
        HitVO hit;
        hit.caster = dealer;
        hit.target = enemy;
        manager.RecordValue(hit, 120.7);
        manager.RecordValue(hit, 80.0);
        manager.RecordValue(dealer, DamageValueType::Heal, 0.0); // nothing for 0
        EXPECT_EQ(manager.GetRecordValue(dealer->uniqueId, DamageValueType::Attack), 200);
        EXPECT_EQ(manager.GetRecordValue(enemy->uniqueId, DamageValueType::TakeDamage), pvp ? 200 : 0)
            << "the computer's side is not counted";
        const std::string dump = manager.DumpRecordData();
        EXPECT_NE(dump.find("我方："), std::string::npos);
        EXPECT_EQ(dump.find("敌方：") != std::string::npos, pvp);
        EXPECT_NE(dump.find(" 伤害：200，"), std::string::npos) << dump;
        run.vo.battleManager = nullptr;
    }
}

} // namespace
} // namespace Vek::Module::Battle
