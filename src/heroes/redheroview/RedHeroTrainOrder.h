#pragma once
// The training request of one star, checked against the pack before it goes out: the
// items and spare hero copies it consumes, the training position it names and the
// message that asks the player first when raised items or heroes would be lost.

#include "heroes/redheroview/RedHeroViewPorts.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vek::Core::PB {
class RedHeroGrowupConfig;
}

namespace Vek::Module::Hero {

class HeroInfo;

struct RedHeroTrainOrder {
    static constexpr int kMissingMessage = 5, kRaisedHeroMessage = 141;
    static constexpr int kItemMessage = 1107, kHorseSoulMessage = 1108, kSealMessage = 1109;
    static constexpr int kSeal = 13, kHorseSoul = 10, kEquipment = 3;
    // The star index sits above the module's four bits.
    static constexpr int kStarShift = 16;

    // Checks the star's costs; a missing or short cost leaves `missing` set.
    static RedHeroTrainOrder Prepare(
        HeroInfo& hero, int trainState, const Core::PB::RedHeroGrowupConfig& star,
        const std::function<std::vector<RedHeroPackItem>(int itemId)>& packItems);

    bool missing = false;
    std::uint32_t pos = 0;
    std::vector<std::uint32_t> itemIds;
    std::vector<std::shared_ptr<HeroInfo>> heroIds;
    // The message to confirm before sending; 0 sends at once.
    int confirmMessage = 0;
};

} // namespace Vek::Module::Hero
