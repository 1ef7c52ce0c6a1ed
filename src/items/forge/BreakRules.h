#pragma once
// The arithmetic of the break and melt windows and of their quality dialog: which
// colours a mask holds, what the dialog opens with and reports, the pick by quality
// (with the hero tab's per-colour limits), the merge of a pass into the earlier picks,
// when a break needs the player's OK, and the hero soul a set of heroes gives.

#include "items/core/IItemSubSys.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Vek::Module::Inventory {
class ItemAssembleSet;
}

namespace Vek::Module::Forge::BreakRules {

using Inventory::ItemPtr;

inline constexpr int kHeroTab = 0, kEquipTab = 1, kHorseTab = 2, kSealTab = 3, kTabCount = 4;
inline constexpr int kHighestWithoutConfirm = 3;
// Per tab: the message when nothing is picked, the confirmation above colour 3, the
// hint under the icon and the kind's name in the dialog's description.
inline constexpr int kNothingPicked[kTabCount] = {303, 311, 305, 314};
inline constexpr int kConfirm[kTabCount] = {309, 310, 377, 313};
inline constexpr int kHints[kTabCount] = {492, 495, 493, 494};
inline constexpr int kKindNames[kTabCount] = {554, 555, 556, 557};

bool HasColour(int mask, int colour);
// Colours 2 and 3 ticked; on the seal tab its first button, which stands one colour lower.
int OpeningMask(int tab);
// The seal tab's buttons stand one colour below the colour they pick.
int ReportedMask(int tab, int choice);

// Whether one more item of `colour` may join a pass that has picked `pickedSoFar` of it.
using ColourLimit = std::function<bool(int colour, int pickedSoFar)>;
// The items of `list` whose colour the mask holds, in list order, each colour within its limit.
std::vector<ItemPtr> PickByQuality(const std::vector<ItemPtr>& list, int mask, const ColourLimit& limit);
// The earlier picks and a pass's picks, ordered by key, each item once.
std::vector<ItemPtr> MergePicks(std::vector<ItemPtr> earlier, const std::vector<ItemPtr>& added);
// One picked item above colour 3 makes the break ask first.
bool NeedsConfirm(const std::vector<ItemPtr>& picked);
// The hero soul of the picked heroes: the first target count of each one's first recipe row.
std::int64_t HeroSoulOf(const std::vector<ItemPtr>& picked, const Inventory::ItemAssembleSet* recipes);

} // namespace Vek::Module::Forge::BreakRules
