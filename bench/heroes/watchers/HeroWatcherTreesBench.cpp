// The red-point trees of a 300-hero roster: building them all, and one held-count
// change of a slot item travelling through them (only the slots that cost that item
// compare again).

#include "data/config/ConfigManager.h"
#include "heroes/core/HeroConfigManager.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroVO.h"
#include "heroes/core/IHeroItems.h"
#include "heroes/core/UserHeroData.h"
#include "heroes/upstep/HeroUpstepModel.h"
#include "heroes/watchers/HeroWatchers.h"
#include "player/props/PropConfig.h"
#include "player/props/PropId.h"
#include "proto/PropConfig.h"
#include "tests/data/config/ConfigTestSupport.h"

#include <benchmark/benchmark.h>

#include <map>

namespace Hero = Vek::Module::Hero;
namespace PB = Vek::Core::PB;

namespace {

// Times two things on a 300-hero roster: rebuilding the watcher trees of all heroes, and one
// item's held count changing under trees already built. Roster prepares the config, plugs in a
// countable item source and creates the heroes; BuildTrees then calls rebirth on each. The item
// source is shared between the benchmark, which writes its counts, and the hero code, which reads
// them through the plugged interface. Both the roster instance and the item source are static
// hooks, set up in the constructor and taken back in the destructor.
constexpr std::uint32_t kHeroes = 300;
constexpr int kLevels = 10;

class CountedItems final : public Hero::IHeroItems {
public:
    ItemLists GetPropItems(std::uint32_t uid) override { return none_.GetPropItems(uid); }
    int HeldCount(int itemId) const override {
        // An item without an entry counts as zero held, so the map starts empty and needs only the
        // items a benchmark changes.
        const auto found = counts.find(itemId);
        return found == counts.end() ? 0 : found->second;
    }
    std::vector<WornEquip> HeroEquipment(std::uint32_t) const override { return {}; }
    bool hasAccessoryHasRefineProps(std::uint32_t) const override { return false; }
    void UpdateFormationHero() override {}
    // Writing here tells no one; NotifyItemChange has to follow for the change to reach the
    // watchers.
    std::map<int, int> counts;

private:
    Hero::NoHeroItems none_;
};

PB::ItemNum Cost(int id, int num) {
    PB::ItemNum item;
    item.id(id);
    item.num(num);
    return item;
}

// Ten heroes over three range types, a ladder of ten steps and every slot row; each
// slot costs one of six items.
Vek::Engine::AssetPtr Tables() {
    std::vector<PB::HeroConfig> heroes;
    std::vector<PB::HeroUpstepConfig> own;
    for (int id = 1; id <= 10; ++id) {
        PB::HeroConfig row;
        row.id(id);
        row.rangeType(static_cast<unsigned>(id % 3 + 1));
        row.potential(200);
        row.type(1);
        heroes.push_back(std::move(row));
        for (int level = 1; level <= kLevels; ++level) {
            PB::HeroUpstepConfig step;
            step.heroId(id);
            step.level(level);
            own.push_back(std::move(step));
        }
    }
    std::vector<PB::HeroUpstepItemConfig> shared;
    for (unsigned level = 1; level <= kLevels; ++level) {
        PB::HeroUpstepItemConfig row;
        row.id(level);
        row.color(1);
        // Item 900 is never put into the counts, so HeldCount answers 0 against the 10 asked for
        // here.
        row.itemsconfig.push_back(Cost(900, 10));
        shared.push_back(std::move(row));
    }
    std::vector<PB::HeroGrowupConfig> growups;
    for (int range = 1; range <= 3; ++range)
        for (int level = 1; level <= kLevels * 6; ++level) {
            PB::HeroGrowupConfig row;
            row.id(range);
            row.level(level);
            // The remainder picks items 500 to 505 in turn. Item 503 is the cost at levels 3, 9,
            // 15 and so on up to 57: ten of the 60 levels in each range type, or 30 of the 180
            // rows.
            row.items.push_back(Cost(500 + level % 6, 1));
            growups.push_back(std::move(row));
        }
    Vek::Core::Testing::BundleBuilder bundle;
    bundle.Table("hero", heroes)
        .Table("hero_upstep_item", shared)
        .Table("hero_upstep_prop", own)
        .Table("hero_growup", growups);
    return bundle.Asset();
}

// Attribute rows, so the heroes' sums have weights to read.
void InstallWeights() {
    Vek::Module::Props::PropConfig::Slots slots{};
    for (int id = 0; id < Vek::Module::Props::PropId::MAX; ++id) {
        auto row = std::make_shared<PB::PropConfig>();
        row->id(id);
        slots[static_cast<std::size_t>(id)] = row;
    }
    Vek::Module::Props::PropConfig::Initialize(slots);
}

struct Roster {
    Roster() {
        InstallWeights();
        Hero::HeroUpstepModel::Plug();
        Hero::HeroWatcher::Plug();
        // Member initialisers run before the constructor body, so items already exists here. The
        // same object stays reachable through the member, which lets the benchmark change counts
        // after plugging it.
        Hero::IHeroItems::Plug(items);
        const Vek::Engine::AssetPtr asset = Tables();
        config.assetLoader = [asset](const std::string& name, bool, auto callback) { callback(name, asset); };
        Hero::RegisterHeroTables(config);
        config.Initialize();
        tables.configManager = &config;
        Hero::UserHeroData::instance = &roster;
        for (std::uint32_t uid = 1; uid <= kHeroes; ++uid) {
            auto hero = Hero::HeroInfo::CreateOwned(static_cast<int>(uid % 10 + 1), uid, false);
            // Step levels run from 0 to 9 and growth levels from 0 to 62, so the trees cover
            // different stages. Uid 75, for example, starts at step 5 and growth 12.
            hero->heroVO->InitLevel(static_cast<int>(uid % kLevels), static_cast<int>(uid % 63));
            heroes.push_back(std::move(hero));
        }
        roster.InitHeros(heroes);
    }
    ~Roster() {
        // The roster is emptied while its instance pointer and the item source are still in place;
        // the two static hooks are released afterwards.
        roster.Clear();
        Hero::UserHeroData::instance = nullptr;
        Hero::IHeroItems::Plug(nullptr);
    }
    void BuildTrees() {
        for (const auto& hero : heroes) hero->heroVO->rebirth();
    }

    std::shared_ptr<CountedItems> items = std::make_shared<CountedItems>();
    Vek::Core::ConfigManager config;
    Hero::HeroConfigManager tables;
    Hero::UserHeroData roster;
    Hero::UserHeroData::HeroList heroes;
};

void BM_BuildTheTreesOf300Heroes(benchmark::State& state) {
    Roster roster;
    // Each pass calls rebirth on the same 300 heroes, so after the first pass it measures building
    // again over existing trees, not on fresh heroes.
    for (auto _ : state) roster.BuildTrees();
}
BENCHMARK(BM_BuildTheTreesOf300Heroes);

void BM_OneItemChangeThroughTheTreesOf300Heroes(benchmark::State& state) {
    Roster roster;
    // Building happens before the loop, so only the item change is timed.
    roster.BuildTrees();
    int count = 0;
    for (auto _ : state) {
        // The count flips 1, 0, 1, 0, while a slot costing item 503 asks for one, so each pass
        // crosses the threshold. The count must be written before the notification, because the
        // watchers read it through HeldCount when they compare again.
        roster.items->counts[503] = (count ^= 1);
        roster.items->NotifyItemChange(503);
    }
}
BENCHMARK(BM_OneItemChangeThroughTheTreesOf300Heroes);

} // namespace
