/*
 * Holds pure calculations on numbers and config lists, touching no window and keeping no state.
 * Config lists may be shorter than expected: a missing entry reads as 0, and that 0 decides the
 * outcome in the purchase and attack checks.
 */
#include "pvp/tournament/view/TournamentRules.h"

#include "pvp/tournament/view/TournamentViewPorts.h"
#include "ui/text/ColorPalette.h"

#include <algorithm>

namespace Vek::Module::NationWar {

namespace {

constexpr long long kIndexScoreText = 111, kRankScoreText = 109;
constexpr int kLowerGroupsScored = 3;

int At(const std::vector<int>& values, std::size_t index) {
    return index < values.size() ? values[index] : 0;
}

} // namespace

// A total of 0 returns before the division. With length 200, 1 of 100 would be 2 wide and is
// raised to 18, while 50 of 100 stays at 100.
float TournamentRules::ScoreBarWidth(std::uint32_t value, std::uint32_t total, float length) {
    if (total == 0) return 0.f;
    const float width = static_cast<float>(value) / static_cast<float>(total) * length;
    return width > 0.f && width < kMinBarWidth ? kMinBarWidth : width;
}

// The order of the checks decides which refusal shows: the purchase limit comes before unused
// challenges, and gold is compared last because it needs the price. An empty limit list reads as 0
// and so refuses each purchase.
std::optional<TournamentRules::Purchase> TournamentRules::CheckPurchase(
    std::uint32_t bought, std::uint32_t left, std::uint32_t total, std::int64_t gold,
    const std::vector<int>& limit, const std::vector<int>& prices) {
    if (static_cast<std::int64_t>(bought) >= At(limit, 0)) return Purchase{kLimitMessage, std::nullopt};
    if (left >= total) return Purchase{kNothingUsedMessage, std::nullopt};
    if (prices.empty()) return std::nullopt;
    // Purchases beyond the list's end cost its last price: with prices 10, 20, 50, the first costs
    // 10 and the fifth (bought = 4) costs 50.
    const int price = prices[std::min<std::size_t>(bought, prices.size() - 1)];
    if (gold < price) return Purchase{kNoGoldMessage, std::nullopt};
    return Purchase{kConfirmMessage, price};
}

// The mask drops the score held in the higher bits before the cap: 0x0A07 has low byte 7 and
// yields type 4.
int TournamentRules::PlayerType(std::uint64_t params3) {
    return static_cast<int>(std::min<std::uint64_t>(params3 & kTypeMask, 4));
}

std::string TournamentRules::TypeColour(int type) {
    return std::string(Utils::ColorPalette::QualityText(ColorNums[std::clamp(type, 0, 4)]));
}

std::optional<std::string> TournamentRules::ScoreLine(std::uint32_t ownGroup, int index,
                                                      std::uint64_t params3,
                                                      const std::vector<int>& indexScores) {
    // In groups up to 3 the score depends on the list place alone, so places from the fourth on
    // show no line.
    if (ownGroup <= kLowerGroupsScored && index < 3) {
        const std::size_t entry = static_cast<std::size_t>(std::clamp(index, 0, 2));
        return TournamentText(kIndexScoreText) + std::to_string(At(indexScores, entry));
    }
    // The mask 0xFC is non-zero only when the low byte is 4 or more. For params3 = 0x0A04 the line
    // shows 0x0A, that is 10; for 0x0A03 it is hidden.
    if (ownGroup >= kTopGroup && (params3 & kScoredTypeBits) != 0)
        return TournamentText(kRankScoreText) + std::to_string(params3 >> kScoreShift);
    return std::nullopt;
}

// Indices are 0-based and ranks 1-based, hence the + 1. With ranks [8, 4, 4, 2] in round 1, target
// index 3 (rank 4) may be attacked from ownIndex 7 but not from 8; target index 4 is open to
// anyone. Missing ranks read as 0, which restricts no target.
TournamentRules::Attack TournamentRules::Stage2Attack(int index, int ownIndex, std::uint32_t round,
                                                      const std::vector<int>& ranks) {
    if (round != 1 && round != 2) return Attack::Nothing;
    const std::size_t k = round == 1 ? 0 : 2;
    const int best = At(ranks, k + 1), attackers = At(ranks, k);
    if (index + 1 > best || ownIndex + 1 <= attackers) return Attack::Send;
    return round == 1 ? Attack::RefusedRound1 : Attack::RefusedRound2;
}

} // namespace Vek::Module::NationWar
