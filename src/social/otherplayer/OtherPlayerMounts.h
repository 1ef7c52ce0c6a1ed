#pragma once
// Another player's horses and seals, lined up with the reply's hero list: record i
// belongs to the hero at position i; records with id 0 give that hero nothing but
// still use up the position, and records past the hero list belong to nobody and are
// skipped. The horse records are kept apart from the player's own horse relations, so
// another player's horses never appear among the player's.

#include "social/otherplayer/OtherPlayerGear.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Vek::Module::Horse {
class HorseItem;
class HorseSoulItem;
} // namespace Vek::Module::Horse
namespace Vek::Module::Seal {
class SealItem;
}

namespace Vek::Module::OtherPlayer {

struct OtherHeroHorse {
    static constexpr int kSoulSlots = 8;

    int heroId = 0;
    std::shared_ptr<Horse::HorseItem> horse;
    // The horse's own soul slot count (its row), at most kSoulSlots.
    int soulSlots = 0;
    int efficientSlots = 0;
    std::array<std::shared_ptr<Horse::HorseSoulItem>, kSoulSlots> horseSouls{};
};

class OtherPlayerHorse {
public:
    static std::shared_ptr<OtherPlayerHorse> BuildFrom(Inventory::ItemFactory& factory,
                                                       const Core::PB::S_Player_OtherInfo_0x28& msg,
                                                       std::vector<HeroPtr> heroList);
    // The first horse of the hero with that uid, or null.
    const OtherHeroHorse* getHeroHorseOfHero(int heroId) const;

    std::vector<HeroPtr> heroList;
    std::vector<OtherHeroHorse> heroHorses;
};

class OtherPlayerSeal {
public:
    static std::shared_ptr<OtherPlayerSeal> BuildFrom(Inventory::ItemFactory& factory,
                                                      const Core::PB::S_Player_OtherInfo_0x28& msg,
                                                      std::vector<HeroPtr> heroList);
    std::shared_ptr<Seal::SealItem> findSeal(int uid) const;

    std::vector<HeroPtr> heroList;
    std::map<int, std::shared_ptr<Seal::SealItem>> heroSeals;
};

} // namespace Vek::Module::OtherPlayer
