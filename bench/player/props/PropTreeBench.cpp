// A hero's attributes: a bound set over a tree of a dozen lists. A burst of changes
// to the lists must cost one refill and one calculation at the next read, and a read
// without a change must cost next to nothing.

#include "player/props/CalculatorPropSet.h"
#include "player/props/Prop.h"
#include "player/props/PropConfig.h"
#include "player/props/PropId.h"
#include "player/props/PropList.h"
#include "player/props/PropTree.h"
#include "proto/PropConfig.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace Vek::Module::Props;

class NoCalculation : public IPropSetCalculator {
public:
    void Calculate(PropSet&) override {}
};

struct Hero {
    Hero() {
        PropConfig::Slots rows;
        for (int id = 0; id < PropId::MAX; ++id) {
            auto row = std::make_shared<Vek::Core::PB::PropConfig>();
            row->id(id);
            rows[std::size_t(id)] = row;
        }
        PropConfig::Initialize(rows);
        for (int i = 0; i < 12; ++i) {
            auto list = std::make_shared<PropList>();
            PropArray props;
            for (int id = 0; id < 20; ++id) props.push_back(Prop::CreateInstance(id, double(i + id)));
            list->SetProps(props, false);
            lists.push_back(list);
            tree->Add(list);
        }
        set = std::make_unique<BindedPropSet>(tree, std::make_shared<NoCalculation>());
    }
    std::shared_ptr<PropTree> tree = std::make_shared<PropTree>();
    std::vector<std::shared_ptr<PropList>> lists;
    std::unique_ptr<BindedPropSet> set;
};

void BM_ReadAfterABurstOfChanges(benchmark::State& state) {
    Hero hero;
    for (auto _ : state) {
        for (const auto& list : hero.lists) list->NotifyChange();
        benchmark::DoNotOptimize(hero.set->fullValues()[PropId::Atk]);
    }
}
BENCHMARK(BM_ReadAfterABurstOfChanges);

void BM_ReadWithoutChange(benchmark::State& state) {
    Hero hero;
    hero.set->fullValues();
    for (auto _ : state) benchmark::DoNotOptimize(hero.set->fullValues()[PropId::Atk]);
}
BENCHMARK(BM_ReadWithoutChange);

} // namespace

BENCHMARK_MAIN();
