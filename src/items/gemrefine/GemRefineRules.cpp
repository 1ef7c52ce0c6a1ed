/*
 * Turns raw server numbers and constant-table rows into values the merchant's service can use
 * directly. The functions read only their arguments and keep no state, so each can be called at
 * any time and in any order. A merchant word is cut into its fields, table rows are zipped into
 * tiers, and a craft level is then matched against those tiers. Reply codes become an outcome in
 * which a message of 0 means nothing is to be shown.
 */
#include "items/gemrefine/GemRefineRules.h"

#include "proto/ConstVarsConfig.h"

#include <algorithm>

namespace Vek::Module::GemRefine {

namespace {

int IntAt(const Core::PB::ConstVarsConfig* row, std::size_t i) {
    return row && i < row->value.size() ? row->value[i] : 0;
}

// A missing row or cell gives an empty list, while a cell with empty text gives a list of one
// empty string; Entry reads both as empty.
std::vector<std::string> TextsAt(const Core::PB::ConstVarsConfig* row, std::size_t i) {
    return row && i < row->strValue.size() ? GemRefineRules::Split(row->strValue[i])
                                           : std::vector<std::string>{};
}

std::string Entry(const std::vector<std::string>& list, std::size_t i) {
    return i < list.size() ? list[i] : std::string();
}

} // namespace

// Bits 0-7 hold the steps, 8-15 the count made, 16-31 the quest and 32-51 the offers; higher bits
// are ignored. For 0x500030207 that gives steps 7, made 2, quest 3 and, from offer bits 0 and 2,
// keys 0 and 40.
MerchantWord MerchantWord::Decode(std::uint64_t word) {
    MerchantWord decoded;
    decoded.stepMask = static_cast<int>(word & 0xFF);
    decoded.madeToday = static_cast<int>((word >> 8) & 0xFF);
    decoded.questId = static_cast<int>((word >> 16) & 0xFFFF);
    for (int b = 0; b < GemRefineRules::kOfferBits; ++b)
        if (word >> (32 + b) & 1) decoded.offeredKeys.push_back(GemRefineRules::kFamilySize * b);
    return decoded;
}

int GemRefineRules::Allowance(bool hasVipService, std::optional<int> vipCount) {
    if (!hasVipService) return 0;
    return vipCount && *vipCount != 0 ? *vipCount : kDefaultAllowance;
}

std::vector<GemRefineCVConfigVO> GemRefineRules::Tiers(const Core::PB::ConstVarsConfig* open,
                                                       const Core::PB::ConstVarsConfig* need,
                                                       const Core::PB::ConstVarsConfig* level,
                                                       const Core::PB::ConstVarsConfig* look) {
    const std::vector<std::string> names = TextsAt(look, 1), bars = TextsAt(look, 0);
    std::vector<GemRefineCVConfigVO> tiers;
    // The opening-level row alone decides how many tiers exist; shorter rows are padded and
    // surplus entries in them are dropped.
    const std::size_t count = open ? open->value.size() : 0;
    for (std::size_t i = 0; i < count; ++i)
        tiers.push_back({.openLevel = IntAt(open, i),
                         .name = Entry(names, i),
                         .needForgeGem = IntAt(need, i),
                         .gemLevel = IntAt(level, i),
                         .colorId = IntAt(look, i),
                         .barColor = Entry(bars, i)});
    return tiers;
}

std::optional<GemRefineCVConfigVO> GemRefineRules::GuardingTier(const std::vector<GemRefineCVConfigVO>& tiers,
                                                                int craftLevel) {
    if (tiers.empty()) return std::nullopt;
    // The comparison is strict: with tiers opening at 5, 10 and 15, craft level 10 gives the tier
    // of 15, and so does level 20 through the fallback. The tiers must be in ascending order.
    const auto found =
        std::find_if(tiers.begin(), tiers.end(),
                     [craftLevel](const GemRefineCVConfigVO& tier) { return tier.openLevel > craftLevel; });
    return found == tiers.end() ? tiers.back() : *found;
}

std::vector<GemRefineCVConfigVO> GemRefineRules::TooltipTiers(const std::vector<GemRefineCVConfigVO>& tiers,
                                                              int craftLevel) {
    std::vector<GemRefineCVConfigVO> shown;
    for (const GemRefineCVConfigVO& tier : tiers) {
        shown.push_back(tier);
        // Stops after adding the tier, so the one that reaches the level is included: with 5, 10
        // and 15, level 10 shows 5 and 10, level 11 all three.
        if (tier.openLevel >= craftLevel) break;
    }
    return shown;
}

bool GemRefineRules::ShowBubble(int lordLevel, int openLevel, int stepMask) {
    // An open level of 0 means none is configured and keeps the bubble away at any lord level.
    return openLevel != 0 && lordLevel >= openLevel && stepMask < kTradeDone;
}

std::int32_t GemRefineRules::SetBit(std::int32_t mask, bool shown, int pos) {
    // Unsigned arithmetic keeps bit 31 well defined; position 33 wraps to bit 1, value 2.
    const std::uint32_t bit = 1u << (static_cast<unsigned>(pos) % 32u);
    const std::uint32_t bits = static_cast<std::uint32_t>(mask);
    return static_cast<std::int32_t>(shown ? bits | bit : bits & ~bit);
}

// Empty parts are kept so that positions still match tier indexes: "a,,b" gives three parts, and a
// trailing comma adds an empty last one.
std::vector<std::string> GemRefineRules::Split(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return parts;
        start = comma + 1;
    }
}

// Essence: 1, 16 and 17 are silent refusals, 2 the refusal the player is told about;
// every other code made essence.
ReplyOutcome GemRefineResults::Essence(std::uint32_t result) {
    if (result == 2) return {.message = kRefusedEssence};
    if (result == 1 || result == 16 || result == 17) return {};
    return {.success = true};
}

// Craft: 1 and 2 are silent, 3, 16 and from 17 on are told; 0 and 4 to 15 crafted.
ReplyOutcome GemRefineResults::Craft(std::uint32_t result) {
    if (result == 16) return {.message = kCraftTop};
    if (result == 3) return {.message = kCraftEssence};
    if (result >= 17) return {.message = kCraftTier};
    if (result == 1 || result == 2) return {};
    return {.success = true};
}

// Trade: 1 to 4 are silent refusals; every other code took the step.
ReplyOutcome GemRefineResults::Trade(std::uint32_t result) { return {.success = result < 1 || result > 4}; }

} // namespace Vek::Module::GemRefine
