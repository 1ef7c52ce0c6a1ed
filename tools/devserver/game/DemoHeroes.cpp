#include "tools/devserver/game/DemoHeroes.h"

#include "proto/S_Hero_Info_0x120.h"
#include "tools/devserver/game/AccessoryDesk.h"

namespace Vek::DevServer {

namespace {
namespace PB = Core::PB;
constexpr std::uint32_t kIdle = 0, kFight = 1, kExitTeam = 2;
} // namespace

const std::vector<DemoHero>& DemoHeroList() {
    static const std::vector<DemoHero> heroes{
        {101, 7001, kFight, 3, 1}, {102, 7002, kFight, 2, 0}, {103, 7003, kFight, 4, 0},
        {105, 7004, kFight, 1, 0}, {201, 7005, kFight, 0, 0}, {104, 7006, kIdle, 0, 0},
        {106, 7007, kIdle, 1, 0},  {101, 7008, kIdle, 0, 0},  {202, 7009, kExitTeam, 0, 0},
    };
    return heroes;
}

Reply DemoHeroInfo() {
    PB::S_Hero_Info_0x120 info;
    for (const DemoHero& demo : DemoHeroList()) {
        PB::HeroData& hero = info.heros.emplace_back();
        hero.id = demo.id;
        hero.uid = demo.uid;
        hero.state = demo.state;
        hero.stepLevel = demo.stepLevel;
        hero.growLevel = demo.growLevel;
        hero.potential = 0;
        hero.legendLvl = 0;
        hero.legendStep = 0;
        hero.accessories = AccessoryDesk::ToData(AccessoryDesk::DemoRecords(demo.uid));
    }
    info.avatar = 0;
    return Reply::Of(info);
}

} // namespace Vek::DevServer
