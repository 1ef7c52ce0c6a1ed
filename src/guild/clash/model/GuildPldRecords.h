#pragma once
// The guild clash's value records: a member's rank figure, the own guild's carts and
// crews during deployment, the crew members on the cart map and the rob replays, and
// the clocks the count-downs read.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Module::CommonUI {
class CommonPlayer;
}
namespace Vek::Module::Hero {
class HeroInfo;
}

namespace Vek::Module::GuildPlunder {

// Seconds since the application started; the count-downs read it, tests set it.
using LocalClock = std::function<double()>;
LocalClock DefaultClock();

struct GPRankVO {
    std::shared_ptr<CommonUI::CommonPlayer> player;
    int value = 0;
    std::uint32_t ver = 0;
    int rank = 0;
};

// One crew member's hero as its word carries it, and the hero record made of it (none
// when the hero table lacks the id).
struct GPReadyHero {
    int heroId = 0;
    int starLevel = 0;
    int potential = 0;
    std::shared_ptr<Hero::HeroInfo> info;
};

struct GPReadyCartVO {
    static constexpr int kSlots = 3;
    int carId = -1;
    int quality = 0;
    std::vector<std::uint32_t> players;
    std::vector<std::vector<GPReadyHero>> heroInfos;
};

struct GuildPldCartVO {
    bool isNpc = false;
    int robbedCount = 0;
    int slefRobStatus = 0;
    std::shared_ptr<CommonUI::CommonPlayer> player;
    // The crew member's heroes, in the entry's order, at the member's level.
    std::vector<std::shared_ptr<Hero::HeroInfo>> heroes;
};

struct GuildPldCartReplayVO {
    std::shared_ptr<CommonUI::CommonPlayer> player;
    int side = 0;
    int isWin = 0;
    int minutes = 0;
    std::uint32_t replayId = 0;
    int cartQulity = 0;
    std::string guildName;
    int isMainGeneral = 0;
};

struct GPReadyPlayerVo {
    std::shared_ptr<CommonUI::CommonPlayer> player;
    int Pos = 0;
};

} // namespace Vek::Module::GuildPlunder
