#pragma once
// The lord fixture with marks, as the headless battle benchmark settles it: every hero of
// side A marks the enemy facing it for its active skill, so each cast of those skills looks
// its marks up and every strike passes them to the dispatch; a sturdiness above 1 makes
// every hero of both sides last that many times longer, so the battle, decided in about
// 20 seconds otherwise, is fought for the whole 90-second limit.

#include "../../core/scene/BattleRun.h"

#include "battle/ai/effects/Marks.h"
#include "battle/core/data/EffectRecords.h"

namespace Vek::Module::Battle::Testing {

// Side A's heroes mark the enemies facing them as the sides meet; every hero's hit points
// are multiplied by `sturdiness` then. `mark` must outlive the run.
inline void MarkFacingEnemies(BattleRun& run, MarkData& mark, double sturdiness) {
    run.world->OnInitLegionCompete = [&run, &mark, sturdiness] {
        Legion* a = run.world->legionA;
        Legion* b = run.world->legionB;
        for (HeroAI* hero : a->heroes)
            if (hero->unitData != nullptr && hero->unitData->skillData != nullptr)
                mark.targetskill = {hero->unitData->skillData};
        for (std::size_t i = 0; i < a->heroes.size() && i < b->heroes.size(); ++i)
            MarkSystem::Battle().RegMark(a->heroes[i], b->heroes[i], &mark);
        for (Legion* side : {a, b})
            for (HeroAI* hero : side->heroes) hero->hp = hero->hpMax = hero->hpMax * sturdiness;
    };
}

} // namespace Vek::Module::Battle::Testing
