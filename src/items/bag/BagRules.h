#pragma once
// The bag's decisions that do not depend on the window objects: how the info area
// folds between two selections, which item stays selected after a pack change, where
// the info panels put their buttons, and what the use, sell and open actions send.

#include <cstdint>
#include <optional>
#include <string>

namespace Vek::Module::Inventory {

class Item;

namespace BagRules {

// The fold between two selections: 1 expands (none to an item), 2 folds (an item to none).
enum Fold : int { kFoldStay = 0, kFoldExpand = 1, kFoldCollapse = 2 };
Fold CheckFold(bool hadSelection, bool hasSelection);

// After a pack change that removed the selected item: the index now shown at the old
// place, or the last one; -1 when the list is empty or nothing was selected.
int KeptIndex(int previousIndex, int count);

// Button places (local x) of the common and the recruit panels.
inline constexpr float kLeftButtonX = 92.f, kRightButtonX = 258.f, kMiddleButtonX = 175.f;
struct PanelButtons {
    bool sellShown = false;
    bool otherShown = false; // the source button of the common panel, the use button of the recruit one
    float sellX = kMiddleButtonX;
    float otherX = kMiddleButtonX;
};
PanelButtons CommonButtons(int price, bool hasSource);
PanelButtons RecruitButtons(int price);

// How many of the item one use can take at most: chests by their use recipe, other items
// by their count.
std::int64_t UseMaximum(const Item& item);
// The exchange word of a use of `n`: the key, with n in the upper half when n is not 0
// and the owned count holds more than one and at least n.
std::uint64_t UseWord(std::uint32_t key, std::int64_t n, std::int64_t owned);
// The count of a sale of `n`; none (the whole item once) unless n is above 0, the owned
// count above 1 and at least n.
std::optional<std::uint32_t> SellCount(std::int64_t n, std::int64_t owned);

// What the chest panel's use does.
enum class ChestUse { Expired, UsePanel, OpenOnce };
ChestUse ChooseChestUse(const Item& chest);

// What the magic box panel's use does, by the count held and the type row's info.
enum class MagicBoxUse { Nothing, Expired, OpenOne, UsePanel, PickHero, PickCandidate };
MagicBoxUse ChooseMagicBoxUse(std::int64_t count, bool hasRow, bool expired, int typeInfo);
// The exchange word that opens one box: 1 in the upper half when two or more are held.
std::uint64_t OneBoxWord(std::uint32_t key, std::int64_t count);

// A shard holds at least the pieces of one assembly of its recipe.
bool CanAssemble(const Item& shard);
// A lord-avatar shard is sold instead of assembled once the avatar is owned or the
// first target of its recipe is held.
bool AvatarShardSurplus(bool avatarOwned, std::int64_t targetHeld);
// The remaining time of an agate: whole days above one day, else "hh:mm:ss".
std::string AgateTimeLeft(std::int64_t seconds, const std::string& dayText);

// Selling asks first above this quality colour.
inline constexpr int kConfirmColourAbove = 3;
bool SellNeedsConfirm(int colour);

} // namespace BagRules
} // namespace Vek::Module::Inventory
