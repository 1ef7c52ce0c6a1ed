// The end of an item batch that touched the five fighting heroes: each recomputes its
// four item attribute lists (a ridden horse with eight attributes and six souls).

#include "items/equipment/HeroItemProp.h"
#include "items/horses/HeroHorse.h"
#include "items/horses/HorseItem.h"
#include "items/horses/HorseSoulItem.h"
#include "player/props/Prop.h"
#include "player/props/PropConfig.h"
#include "player/props/PropId.h"
#include "proto/HorseInfoConfig.h"
#include "proto/PropConfig.h"

#include <benchmark/benchmark.h>

namespace Horse = Vek::Module::Horse;
namespace Inventory = Vek::Module::Inventory;
namespace Props = Vek::Module::Props;

namespace {

// Times marking all item attribute lists of five heroes dirty, one hero after another. Each hero
// first gets a horse with eight attributes and six souls through its HeroHorse relation, and has
// its lists read once before the loop. One pass covers all five heroes, so the reported time is
// for the whole group.
constexpr int kHeroes = 5;
constexpr int kSouls = 6;
constexpr int kHorseProps = 8;

void InstallAttributes() {
    Props::PropConfig::Slots slots;
    // The horses carry only Hp and the souls only AtkAdd, so these two rows cover every attribute
    // created below.
    for (int id : {Props::PropId::Hp, Props::PropId::AtkAdd}) {
        auto row = std::make_shared<Vek::Core::PB::PropConfig>();
        row->id(id);
        row->name("attribute");
        row->format("{0}");
        slots[static_cast<std::size_t>(id)] = row;
    }
    Props::PropConfig::Initialize(slots);
}

void BM_RecomputeFiveHeroesAfterABatch(benchmark::State& state) {
    InstallAttributes();
    // Static, because the horses keep a plain pointer to it and must not be left pointing at a
    // dead local.
    static Vek::Core::PB::HorseInfoConfig info;
    info.soulCount(kSouls);
    Inventory::HeroItemProp props;
    for (int hero = 1; hero <= kHeroes; ++hero) {
        auto horse = std::make_shared<Horse::HorseItem>();
        // The uid is the same number the relation is looked up by below, 1001 to 1005.
        horse->data.uid = static_cast<std::uint32_t>(1000 + hero);
        horse->horseInfoConfig = &info;
        for (int i = 0; i < kHorseProps; ++i)
            horse->props.push_back(Props::Prop::CreateInstance(Props::PropId::Hp, 10.0 + i));
        Horse::HeroHorse::Ptr relation = Horse::HeroHorse::GetHeroHorseByHorseID(1000 + hero);
        relation->EquipHorse(hero, horse);
        for (int slot = 0; slot < kSouls; ++slot) {
            auto soul = std::make_shared<Horse::HorseSoulItem>();
            soul->props.push_back(Props::Prop::CreateInstance(Props::PropId::AtkAdd, 5.0 + slot));
            relation->EquipHorseSoul(soul, slot);
        }
        props.GetPropItems(static_cast<std::uint32_t>(hero));
    }
    for (auto _ : state)
        for (int hero = 1; hero <= kHeroes; ++hero)
            props.Dirty(static_cast<std::uint32_t>(hero), Inventory::SingleHeroItemProp::DIRTY_ALL);
    // The relations come from a static lookup and would otherwise outlast this run.
    Horse::HeroHorse::Clear();
}
BENCHMARK(BM_RecomputeFiveHeroesAfterABatch);

} // namespace
