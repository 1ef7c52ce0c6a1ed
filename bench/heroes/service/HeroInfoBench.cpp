// The hero list of a 300-hero account applied by the hero service: every hero made
// with its growth state, bonds, legend, red-hero and treasure words, the roster
// loaded and the bond placements made.

#include "data/config/ConfigManager.h"
#include "heroes/bonds/HeroYokeManager.h"
#include "heroes/bonds/HeroYokeModel.h"
#include "heroes/core/HeroConfigManager.h"
#include "heroes/core/UserHeroData.h"
#include "heroes/legend/HeroLegendModel.h"
#include "heroes/redhero/RedHeroManager.h"
#include "heroes/redhero/RedHeroModel.h"
#include "heroes/service/HeroService.h"
#include "heroes/upstep/HeroUpstepModel.h"
#include "proto/HeroYokeConfig.h"
#include "proto/S_Hero_Info_0x120.h"
#include "tests/data/config/ConfigTestSupport.h"

#include <benchmark/benchmark.h>

namespace Hero = Vek::Module::Hero;
namespace PB = Vek::Core::PB;

namespace {

// Times the hero service applying one prepared 300-hero reply to a wired account. Account links
// config, tables, roster, bond and red-hero managers to the service, and HeroList makes the reply
// once, outside the timed loop. Nothing is cleared between passes, so from the second pass on the
// list is applied to an account that has already taken it.
constexpr std::uint32_t kHeroes = 300;

// Ten heroes; hero 1 leads a bond with hero 2.
Vek::Engine::AssetPtr Tables() {
    std::vector<PB::HeroConfig> heroes;
    for (int id = 1; id <= 10; ++id) {
        PB::HeroConfig row;
        row.id(id);
        row.rangeType(static_cast<unsigned>(id % 3 + 1));
        row.potential(static_cast<unsigned>(100 + id * 10));
        row.type(1);
        heroes.push_back(std::move(row));
    }
    std::vector<PB::HeroYokeConfig> bonds(1);
    bonds[0].id(1);
    bonds[0].type(1);
    bonds[0].potential(100);
    bonds[0].member1(1);
    bonds[0].member2 = {1, 2};
    Vek::Core::Testing::BundleBuilder bundle;
    bundle.Table("hero", heroes).Table("yoke", bonds);
    return bundle.Asset();
}

// Spreads the growth values by uid so that the heroes differ. Uid 13, for example, gets hero id 4,
// step level 4, growth level 13, legend quest 1, train 3 and grow 1.
PB::S_Hero_Info_0x120 HeroList() {
    PB::S_Hero_Info_0x120 info;
    for (std::uint32_t uid = 1; uid <= kHeroes; ++uid) {
        PB::HeroData& data = info.heros.emplace_back();
        data.id = uid % 10 + 1;
        data.uid = uid;
        data.state = uid <= 5 ? 1 : 0;
        data.stepLevel = uid % 9;
        data.growLevel = uid % 63;
        data.legendQuest(uid % 3);
        data.carmotStage(uid % 40);
        // The largest value, 300 << 19 = 157,286,400, still fits in 32 bits.
        data.darkHeroStage(uid << 19);
        data.train(uid % 5);
        data.grow(uid % 4);
        // Hero id 1 falls on uids divisible by ten, and the next uid is then a hero 2, the partner
        // the bond row needs. The word holds 1 above bit 16 and the partner's uid below it: uid 10
        // gets 65536 + 11 = 65547. Uid 300 has no successor, so 29 of the 30 leaders carry a bond.
        if (data.id == 1 && uid + 1 <= kHeroes) data.yokeSlave = {1u << 16 | (uid + 1)};
    }
    return info;
}

struct Account {
    Account() {
        // The models are plugged before the tables are registered and before any hero exists.
        Hero::HeroUpstepModel::Plug();
        Hero::HeroLegendModel::Plug();
        Hero::HeroYokeModel::Plug();
        Hero::RedHeroModel::Plug();
        const Vek::Engine::AssetPtr asset = Tables();
        config.assetLoader = [asset](const std::string& name, bool, auto callback) { callback(name, asset); };
        Hero::RegisterHeroTables(config);
        config.Initialize();
        tables.configManager = &config;
        // Runs after the config has loaded and the pointer to it is set, since the tables are read
        // through configManager.
        tables.Initialize();
        Hero::UserHeroData::instance = &roster;
        red.userHeroData = &roster;
        service.userHeroData = &roster;
        service.yokeManager = &bonds;
        service.redheroManager = &red;
    }
    ~Account() {
        // Logout runs while the roster is alive and still published as the instance; only then is
        // the static pointer cleared, so it never outlives the account.
        service.Logout();
        Hero::UserHeroData::instance = nullptr;
    }

    // Members are destroyed in reverse order, so the service goes first and the roster, managers
    // and config it was pointed at go after it.
    Vek::Core::ConfigManager config;
    Hero::HeroConfigManager tables;
    Hero::UserHeroData roster;
    Hero::HeroYokeManager bonds;
    Hero::RedHeroManager red;
    Hero::HeroService service;
};

void BM_ApplyHeroListOf300(benchmark::State& state) {
    Account account;
    const PB::S_Hero_Info_0x120 info = HeroList();
    for (auto _ : state) {
        account.service.OnHeroInfo(info);
        benchmark::DoNotOptimize(account.roster.GetAllRef().size());
    }
}
BENCHMARK(BM_ApplyHeroListOf300)->Unit(benchmark::kMillisecond);

} // namespace
