/*
 * Turns counts, flags and item data into answers the bag's panels act on, and keeps no state
 * between calls. Exchange words are built in one form: the key in the low 32 bits and a count in
 * the upper 32. UseMaximum also feeds ChooseChestUse, so a chest's limit and the choice to show a
 * use panel come from the same division.
 */
#include "items/bag/BagRules.h"

#include "items/core/ItemKinds.h"
#include "proto/ItemAssembleConfig.h"
#include "ui/text/TimeToString.h"

#include <algorithm>

namespace Vek::Module::Inventory::BagRules {

Fold CheckFold(bool hadSelection, bool hasSelection) {
    if (!hadSelection && hasSelection) return kFoldExpand;
    if (hadSelection && !hasSelection) return kFoldCollapse;
    return kFoldStay;
}

int KeptIndex(int previousIndex, int count) {
    if (previousIndex < 0) return -1;
    // With an empty list count - 1 is -1, so the minimum also gives "nothing selected". Index 4 in
    // a list that shrank to 4 items becomes 3.
    return std::min(previousIndex, count - 1);
}

PanelButtons CommonButtons(int price, bool hasSource) {
    PanelButtons buttons{.sellShown = price != 0, .otherShown = hasSource};
    // A lone button keeps the middle place from the struct's defaults. Only when both show do they
    // move apart, source to 92 and sell to 258.
    if (buttons.sellShown && buttons.otherShown) {
        buttons.otherX = kLeftButtonX;
        buttons.sellX = kRightButtonX;
    }
    return buttons;
}

PanelButtons RecruitButtons(int price) {
    PanelButtons buttons{.sellShown = price != 0, .otherShown = true};
    // Mirrors the common panel: with a price, sell goes left and use goes right.
    if (buttons.sellShown) {
        buttons.otherX = kRightButtonX;
        buttons.sellX = kLeftButtonX;
    }
    return buttons;
}

std::int64_t UseMaximum(const Item& item) {
    if (const auto* chest = dynamic_cast<const ChestItem*>(&item)) {
        const int perOpening = chest->UseConfig ? chest->UseConfig->itemCount() : 0;
        // Whole openings only: 12 chests at 5 per opening give 2. A missing or zero recipe count
        // gives 0 and avoids dividing by zero.
        return perOpening > 0 ? chest->Count() / perOpening : 0;
    }
    return item.Count();
}

std::uint64_t UseWord(std::uint32_t key, std::int64_t n, std::int64_t owned) {
    std::uint64_t word = key;
    if (n != 0 && owned > 1 && owned >= n)
        word |= static_cast<std::uint64_t>(static_cast<std::uint32_t>(n)) << 32;
    return word;
}

std::optional<std::uint32_t> SellCount(std::int64_t n, std::int64_t owned) {
    if (n > 0 && owned > 1 && owned >= n) return static_cast<std::uint32_t>(n);
    return std::nullopt;
}

ChestUse ChooseChestUse(const Item& chest) {
    if (chest.Expired()) return ChestUse::Expired;
    const auto* kind = dynamic_cast<const ChestItem*>(&chest);
    // With 5 per opening, 12 chests allow 2 openings and show the panel, while 9 allow only one
    // and open directly.
    if (kind && kind->UseConfig && UseMaximum(chest) > 1) return ChestUse::UsePanel;
    return ChestUse::OpenOnce;
}

MagicBoxUse ChooseMagicBoxUse(std::int64_t count, bool hasRow, bool expired, int typeInfo) {
    if (count <= 0 || !hasRow) return MagicBoxUse::Nothing;
    if (expired) return MagicBoxUse::Expired;
    // Type 3 skips the panel even when several boxes are held. The types below are looked at only
    // for a single box.
    if (count > 1) return typeInfo == 3 ? MagicBoxUse::OpenOne : MagicBoxUse::UsePanel;
    if (typeInfo == 1) return MagicBoxUse::PickHero;
    if (typeInfo == 0) return MagicBoxUse::PickCandidate;
    return MagicBoxUse::OpenOne;
}

std::uint64_t OneBoxWord(std::uint32_t key, std::int64_t count) {
    return key | (count >= 2 ? std::uint64_t{1} << 32 : 0);
}

bool SellNeedsConfirm(int colour) { return colour > kConfirmColourAbove; }

bool CanAssemble(const Item& shard) {
    const auto* kind = dynamic_cast<const ShardItem*>(&shard);
    const auto* recipe = kind ? kind->assembleConfig : nullptr;
    // The check for a positive count keeps a recipe of zero pieces from passing for any shard.
    return recipe && recipe->itemCount() > 0 && shard.Count() >= recipe->itemCount();
}

bool AvatarShardSurplus(bool avatarOwned, std::int64_t targetHeld) { return avatarOwned || targetHeld > 0; }

std::string AgateTimeLeft(std::int64_t seconds, const std::string& dayText) {
    constexpr std::int64_t kDay = 86400;
    // Exactly 86400 seconds still takes the clock form, while 200000 gives 2 followed by the day
    // text.
    if (seconds > kDay) return std::to_string(seconds / kDay) + dayText;
    // Negative time is raised to 0 before the unsigned cast, which would otherwise turn it into a
    // huge value.
    return Utils::TimeToString::ToHHMMSS2(static_cast<std::uint32_t>(std::max<std::int64_t>(seconds, 0)));
}

} // namespace Vek::Module::Inventory::BagRules
