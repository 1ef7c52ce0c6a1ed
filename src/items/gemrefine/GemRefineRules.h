#pragma once
// The merchant's rules that need no window: the merchant word, the day's essence
// allowance, the craft-level tiers built from the constant table and which of them
// guard a jewel, the bubble of the daily trade and how the replies' results read.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Core::PB {
class ConstVarsConfig;
}

namespace Vek::Module::GemRefine {

// One craft-level tier: from `openLevel` on, crafting needs `needForgeGem` jewels of
// craft level `gemLevel` or more.
struct GemRefineCVConfigVO {
    int openLevel = 0;
    std::string name;
    int needForgeGem = 0;
    int gemLevel = 0;
    int colorId = 0;
    std::string barColor;
    bool operator==(const GemRefineCVConfigVO&) const = default;
};

// The 64-bit merchant word of the info reply and of the daily update's entry 29.
struct MerchantWord {
    int stepMask = 0;
    int madeToday = 0;
    int questId = 0;
    // The craft row keys (20 × b) whose offer bit 32 + b is set, in ascending order.
    std::vector<int> offeredKeys;
    static MerchantWord Decode(std::uint64_t word);
};

struct GemRefineRules {
    static constexpr int kMaxOffers = 3, kFamilySize = 20, kOfferBits = 20;
    static constexpr int kDefaultAllowance = 5, kTradeDone = 7, kBubbleBit = 1;

    // The VIP row's essence count, 5 when it is 0; 0 without a VIP service.
    static int Allowance(bool hasVipService, std::optional<int> vipCount);
    // Rows 882 to 885 into tiers (rows may be missing: numbers 0, texts empty).
    static std::vector<GemRefineCVConfigVO> Tiers(const Core::PB::ConstVarsConfig* open,
                                                  const Core::PB::ConstVarsConfig* need,
                                                  const Core::PB::ConstVarsConfig* level,
                                                  const Core::PB::ConstVarsConfig* look);
    // The first tier whose openLevel is above the craft level, else the last one.
    static std::optional<GemRefineCVConfigVO> GuardingTier(const std::vector<GemRefineCVConfigVO>& tiers,
                                                           int craftLevel);
    // The tiers from the first up to the first whose openLevel reaches the craft level.
    static std::vector<GemRefineCVConfigVO> TooltipTiers(const std::vector<GemRefineCVConfigVO>& tiers,
                                                         int craftLevel);
    static bool ShowBubble(int lordLevel, int openLevel, int stepMask);
    // Sets or clears bit pos (mod 32) of the bubble mask.
    static std::int32_t SetBit(std::int32_t mask, bool shown, int pos);
    static std::vector<std::string> Split(const std::string& text);
};

// How a reply's result reads: the listed codes are refusals the client shows (a message
// id) or ignores; every other code succeeded.
struct ReplyOutcome {
    bool success = false;
    int message = 0;
    bool operator==(const ReplyOutcome&) const = default;
};
struct GemRefineResults {
    static constexpr int kRefusedEssence = 1204, kCraftTop = 1205, kCraftTier = 1209, kCraftEssence = 1208;
    static ReplyOutcome Essence(std::uint32_t result);
    static ReplyOutcome Craft(std::uint32_t result);
    static ReplyOutcome Trade(std::uint32_t result);
};

} // namespace Vek::Module::GemRefine
