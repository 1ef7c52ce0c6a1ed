#pragma once
// How the guild trial's join and formation windows list and choose heroes. A hero may
// stand in a list twice (the player's own copy and a teammate's); choosing one blocks
// every other record of the same hero id, releasing it frees them all.

#include "heroes/formationview/FormHeroInfo.h"

#include <bitset>
#include <memory>
#include <vector>

namespace Vek::Module::Hero {
class HeroInfo;
}

namespace Vek::Module::Guild {

using TrialHeroPtr = std::shared_ptr<Hero::HeroInfo>;
using TrialRecords = std::vector<UIFormation::FormHeroPtr>;

// The own heroes a trial list offers: not dismissed, by formation priority (ties by hero
// id, ascending or descending), without the heroes `used` names, one per hero id.
std::vector<TrialHeroPtr> TrialOwnHeroes(std::vector<TrialHeroPtr> roster, bool idsAscending,
                                         const std::bitset<256>* used);

enum class TrialTap { Chosen, Released, Full, Ignored };

// A tap on `tapped` among `lists`: a free record is chosen (unless `chosen` already
// reached `limit`), a chosen one released; `chosen` follows.
TrialTap TapTrialHero(const std::vector<const TrialRecords*>& lists, const UIFormation::FormHeroPtr& tapped,
                      int& chosen, int limit);

} // namespace Vek::Module::Guild
