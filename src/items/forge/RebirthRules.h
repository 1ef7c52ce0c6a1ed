#pragma once
// What rebirth and disruption decide: which heroes may be reborn, each mode's texts and
// refusal, the break branch of the item modes, and the gains a hero rebirth returns.

#include "items/core/IItemSubSys.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vek::Module::Inventory {
class HeroItemAdapter;
class IHeroRoster;
class ItemFactory;
} // namespace Vek::Module::Inventory

namespace Vek::Module::Forge::RebirthRules {

using Inventory::ItemPtr;

inline constexpr int kHeroMode = 0, kSealMode = 1, kDisruptMode = 2, kModes = 3;
inline constexpr int kNothingSelected[kModes] = {308, 318, 311};
inline constexpr std::uint32_t kDoneResult = 1, kRefusedResult = 3;
inline constexpr int kRefusedMessage = 2422;

// The growth that makes a hero a rebirth candidate.
struct HeroGrowth {
    bool fighting = false;
    bool star = false, precious = false, goldTrain = false, enhancedAccessory = false;
};
// The rebirth window also takes heroes whose only growth is an enhanced accessory; the
// furnace's panel does not.
bool Reborn(const HeroGrowth& hero, bool withAccessories);

struct Texts {
    std::string title, button, info;
};
// The title, button and info texts of a mode (the disruption's by their text keys).
Texts TextsOf(int mode);
// The break branch of the item modes: 1 seal rebirth, 2 equipment disruption.
std::uint32_t BranchOf(int mode);

// What a hero rebirth returned: the packed item words first, then the heroes the roster knows.
std::vector<ItemPtr> Returned(const std::vector<std::uint64_t>& words,
                              const std::vector<std::uint32_t>& heroUids, Inventory::ItemFactory& factory,
                              const Inventory::IHeroRoster* roster, Inventory::HeroItemAdapter* adapter);

} // namespace Vek::Module::Forge::RebirthRules
