/*
 * Answers the seal rule questions from the seal, model, account level and formation passed in, and
 * stores nothing between calls.
 */
#include "items/seals/SealRules.h"

#include "items/seals/SealItem.h"
#include "items/seals/SuccorModel.h"

#include <algorithm>

namespace Vek::Module::Seal::SealRules {

bool CanUpStarSeal(const SealItem* seal) {
    if (!seal || seal->isFull()) return false;
    // Asks for the next star: a seal with 2 stars is tested against the prop level needed for 3.
    return seal->canUpStar(seal->StarUpNeetPropLevel(seal->Stars() + 1));
}

bool CanWeakUpAtLevel(const SealItem* seal, const SuccorModel& model, int accountLevel, int show) {
    // A full five-star seal of color 5 is held to the level limit for color 6; color 4 fails
    // before any limit is read.
    if (!seal || !seal->isFull() || seal->Stars() != 5 || seal->Color() <= 4) return false;
    return accountLevel >= model.GetWeakUpLevelLimit(seal->Color() + 1, show);
}

bool CanWeakUpSeal(const SealItem* seal, const SuccorModel& model, int accountLevel) {
    if (!CanWeakUpAtLevel(seal, model, accountLevel, 1)) return false;
    return seal->canUpStar(seal->MaxStarPropLevel());
}

bool CanAcationStripe(const Core::PB::SealStripeConfig* row, std::span<const SealItem* const> fighting) {
    if (!row || static_cast<int>(fighting.size()) < kFormationSize) return false;
    // With limits {2, 5, 3}, two seals must be above color 5, or of color 5 with at least 3 stars.
    // Null seals do not count, and an absent limit reads as 0.
    const auto limit = [row](int i) { return i < static_cast<int>(row->limit.size()) ? row->limit[i] : 0; };
    const auto count = std::count_if(fighting.begin(), fighting.end(), [&limit](const SealItem* seal) {
        return seal && (seal->Color() > limit(1) || (seal->Color() == limit(1) && seal->Stars() >= limit(2)));
    });
    return count >= limit(0);
}

bool SuccorIsOpen(std::span<const SealItem* const> fighting) {
    // The size must match exactly, whereas the stripe rule also accepts a larger list.
    return fighting.size() == kFormationSize &&
           std::all_of(fighting.begin(), fighting.end(),
                       [](const SealItem* seal) { return seal != nullptr; });
}

} // namespace Vek::Module::Seal::SealRules
