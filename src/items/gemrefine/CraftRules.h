#pragma once
// The jewel craft window's rules: which check refuses the next craft level, the tier
// the tooltip shows, the crafted attribute's rounding, and the daily trade's box.

#include "items/gemrefine/GemRefineRules.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Vek::Module::GemRefine {

struct CraftRules {
    static constexpr int kTopMessage = 1205, kTierMessage = 1209, kEssenceMessage = 1208;
    static constexpr int kSend = 0, kNothing = -1;

    // kSend, kNothing (no guarding tier) or the refusal's message, checked in this order:
    // the top craft level, the guarding tier's collection, the essence held.
    static int Check(int craftLevel, std::size_t levels, const std::optional<GemRefineCVConfigVO>& tier,
                     const std::function<int(int)>& owned, std::int64_t essenceHeld, int cost);
    // The first tier whose collection is not complete, else the last one.
    static const GemRefineCVConfigVO* ShownTier(const std::vector<GemRefineCVConfigVO>& tiers,
                                                const std::function<int(int)>& owned);
    // value × bonus to the nearest integer, halves to even.
    static std::int64_t Bonus(double value, float bonus);
};

enum class BoxState { OPEN = 0, CLOSE = 1, MOVE = 2 };

struct TradeBox {
    static constexpr int kDone = 7, kSeenMessage = 1207, kUnfinishedMessage = 1213;

    static BoxState Filled(int mask) { return mask < kDone ? BoxState::CLOSE : BoxState::OPEN; }
    // After a trade reply: the box of a finished trade opens through MOVE while there
    // are rewards to show, and at once without them (MOVE would never be left).
    static BoxState AfterReply(int mask, bool hasRewards);
    // The message of a box click (0 for none).
    static int ClickMessage(int mask, BoxState state);
    static bool CanClose(int mask, BoxState state) { return !(state == BoxState::MOVE && mask >= kDone); }
};

} // namespace Vek::Module::GemRefine
