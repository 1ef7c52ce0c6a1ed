#pragma once
// The rule questions of the seal screens: may a seal rise a star or show and perform
// its awakening, may a stripe be activated, is the assisting hero open. The
// formation is handed in as the worn seal of each fighting hero (null: none).

#include <span>

namespace Vek::Core::PB {
class SealStripeConfig;
}

namespace Vek::Module::Seal {

class SealItem;
class SuccorModel;

namespace SealRules {

constexpr int kFormationSize = 5;

bool CanUpStarSeal(const SealItem* seal);
// `show` 0: the account level from which the awakening shows; 1: from which it may run.
bool CanWeakUpAtLevel(const SealItem* seal, const SuccorModel& model, int accountLevel, int show);
bool CanWeakUpSeal(const SealItem* seal, const SuccorModel& model, int accountLevel);
// limit [0] heroes whose seal beats colour limit[1], or equals it with limit[2] stars;
// the formation must be full.
bool CanAcationStripe(const Core::PB::SealStripeConfig* row, std::span<const SealItem* const> fighting);
bool SuccorIsOpen(std::span<const SealItem* const> fighting);

} // namespace SealRules
} // namespace Vek::Module::Seal
