// The area and extra target search of every anchor over ten heroes a side on the board,
// each search followed by the extras of the same anchor: the work of one strike.

#include "../../tests/battle/ai/AiField.h"

#include "battle/ai/skills/SkillAIUtil.h"
#include "battle/ai/skills/SkillCastAI.h"

#include <benchmark/benchmark.h>

namespace Battle = Vek::Module::Battle;

namespace {

void BM_AreaAndExtraSearch10v10(benchmark::State& state) {
    const auto anchor = static_cast<Battle::AOEArchor>(state.range(0));
    Battle::Testing::AiField field(3);
    for (int i = 0; i < 20; ++i) {
        const int side = i / 10;
        field.Add({std::string(side ? "E" : "A") + std::to_string(i % 10), side, side ? 6 + i % 2 : i % 2,
                   i % 10 / 2 + i % 2, 100.0 - i * 3, 100.0, i * 7.0, 10.0 + i % 4, 5.0 + i % 3, 5.0 + i % 5,
                   static_cast<Battle::HeroRangeType>(i % 3)});
    }
    Battle::UnitAI* caster = field.sideA.front();
    caster->attackTarget(field.sideB.front());
    Battle::SkillData record;
    Battle::AOEData pattern;
    pattern.points = {{0, 0}, {0, 1}, {0, -1}, {1, 0}};
    auto* skill = Vek::Engine::GameObject::Create("cast")->AddComponent<Battle::SkillCastAI>();
    skill->caster = caster;
    skill->skillData = &record;
    skill->tover.data = &pattern;
    skill->tover.aoeanchor = Battle::AOEArchor::MainTarget; // the pattern is placed on the attack target
    for (auto _ : state) {
        skill->hitVO.allTargets.reset();
        Battle::SkillAIUtil::SearchAoeTargets(*skill, anchor, 3, skill->hitVO);
        Battle::SkillAIUtil::SearchAoeExtras(*skill, anchor, 2, skill->hitVO);
        benchmark::DoNotOptimize(skill->hitVO.allTargets);
    }
}
BENCHMARK(BM_AreaAndExtraSearch10v10)->DenseRange(0, Battle::kAOEArchorCount - 1);

} // namespace
