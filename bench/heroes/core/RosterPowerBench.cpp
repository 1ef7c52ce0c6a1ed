// The total battle points of a 300-hero roster (five fighting) after one change of
// one fighting hero's step-up list: the change only marks that hero's sums, the read
// recomputes them once.

#include "data/config/ConfigManager.h"
#include "data/config/RowListReader.h"
#include "engine/bundle/Asset.h"
#include "heroes/core/HeroConfigManager.h"
#include "heroes/core/HeroVO.h"
#include "heroes/core/UserHeroData.h"
#include "player/props/Prop.h"
#include "player/props/PropConfig.h"
#include "player/props/PropId.h"
#include "player/props/PropList.h"
#include "proto/Codec.h"
#include "proto/ConfigInfoList.h"
#include "proto/PropConfig.h"

#include <benchmark/benchmark.h>

namespace Hero = Vek::Module::Hero;
namespace Props = Vek::Module::Props;
namespace PB = Vek::Core::PB;

namespace {

// Times one write to a fighting hero's step-up list followed by one read of the roster's total.
// Config tables and power weights are installed before any hero is created, then 300 owned heroes
// are loaded into the roster, uids 1 to 5 in the fighting state. The list rewritten on each pass
// belongs to the first hero, uid 1, so the change always touches a hero that fights.
constexpr std::uint32_t kHeroes = 300;
constexpr std::uint32_t kFighting = 5;

Vek::Engine::AssetPtr Tables() {
    PB::Bytes blob;
    for (int id = 1; id <= 10; ++id) {
        PB::HeroConfig row;
        row.id(id);
        row.rangeType(static_cast<unsigned>(id % 3 + 1));
        row.type(1);
        row.formation(static_cast<unsigned>(id));
        Vek::Core::AppendRow(blob, PB::Encode(row));
    }
    PB::ConfigInfoList bundle;
    PB::ConfigInfo& info = bundle.datas.emplace_back();
    info.name("hero");
    info.content(std::move(blob));
    const PB::Bytes bytes = PB::Encode(bundle);
    // The string is built from the byte range, not from a C string, so zero bytes inside the
    // encoded bundle are kept.
    return std::make_shared<Vek::Engine::TextAsset>("config", std::string(bytes.begin(), bytes.end()));
}

void InstallWeights() {
    Props::PropConfig::Slots slots{};
    for (int id = 0; id < Props::PropId::MAX; ++id) {
        auto row = std::make_shared<PB::PropConfig>();
        row->id(id);
        row->powerCoefficient(0.5f);
        slots[static_cast<std::size_t>(id)] = row;
    }
    Props::PropConfig::Initialize(slots);
}

void BM_TotalBattlePointsAfterOneListChange(benchmark::State& state) {
    InstallWeights();
    Vek::Core::ConfigManager config;
    const Vek::Engine::AssetPtr asset = Tables();
    // The loader answers inside the call and hands over the same asset whatever name is asked for.
    // The lambda holds its own copy of the pointer.
    config.assetLoader = [asset](const std::string& name, bool, auto callback) { callback(name, asset); };
    Hero::RegisterHeroTables(config);
    config.Initialize();
    Hero::HeroConfigManager tables;
    tables.configManager = &config;
    Hero::UserHeroData roster;
    Hero::UserHeroData::HeroList heroes;
    for (std::uint32_t uid = 1; uid <= kHeroes; ++uid) {
        auto hero = Hero::HeroInfo::CreateOwned(static_cast<int>(uid % 10 + 1), uid, true);
        // The state is set before InitHeros, so the roster receives the five heroes already
        // fighting.
        if (uid <= kFighting) hero->state(Hero::HeroState::Fight);
        heroes.push_back(std::move(hero));
    }
    roster.InitHeros(heroes);
    roster.RefreshLevel(40);
    const auto& upstep = heroes.front()->heroVO->upstepProps;
    double bonus = 0;
    for (auto _ : state) {
        upstep->Clear();
        // Clear leaves this as the list's single entry, and its value grows by one each pass (1,
        // 2, 3), so no pass writes the number the previous one left.
        upstep->Add(Props::Prop::CreateInstance(Props::PropId::HpAdd, bonus += 1.0), true);
        benchmark::DoNotOptimize(roster.TotalBattlePoints());
    }
}
BENCHMARK(BM_TotalBattlePointsAfterOneListChange);

} // namespace
