/*
 * Computes the craft window's decisions from the values passed in and keeps no state.
 */
#include "items/gemrefine/CraftRules.h"

#include <cmath>

namespace Vek::Module::GemRefine {

int CraftRules::Check(int craftLevel, std::size_t levels, const std::optional<GemRefineCVConfigVO>& tier,
                      const std::function<int(int)>& owned, std::int64_t essenceHeld, int cost) {
    if (craftLevel >= static_cast<int>(levels)) return kTopMessage;
    if (!tier) return kNothing;
    // The tier blocks only when the next level reaches its openLevel. With openLevel 10 and gems
    // lacking, level 8 passes on to the essence check, while level 9 is refused with 1209.
    if (owned(tier->gemLevel) < tier->needForgeGem && craftLevel + 1 >= tier->openLevel) return kTierMessage;
    if (essenceHeld < cost) return kEssenceMessage;
    return kSend;
}

const GemRefineCVConfigVO* CraftRules::ShownTier(const std::vector<GemRefineCVConfigVO>& tiers,
                                                 const std::function<int(int)>& owned) {
    // The pointer refers into the caller's vector and is valid only while that vector is
    // unchanged; no tiers gives null.
    for (const GemRefineCVConfigVO& tier : tiers)
        if (owned(tier.gemLevel) < tier.needForgeGem) return &tier;
    return tiers.empty() ? nullptr : &tiers.back();
}

std::int64_t CraftRules::Bonus(double value, float bonus) {
    // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    return static_cast<std::int64_t>(std::nearbyint(value * static_cast<double>(bonus)));
}

BoxState TradeBox::AfterReply(int mask, bool hasRewards) {
    if (mask <= kDone - 1) return BoxState::CLOSE;
    return hasRewards ? BoxState::MOVE : BoxState::OPEN;
}

// Mask 6 gives 1213, mask 7 with an open box gives 1207, and mask 7 in another state gives no
// message.
int TradeBox::ClickMessage(int mask, BoxState state) {
    if (mask > kDone - 1 && state == BoxState::OPEN) return kSeenMessage;
    if (mask <= kDone - 1) return kUnfinishedMessage;
    return 0;
}

} // namespace Vek::Module::GemRefine
