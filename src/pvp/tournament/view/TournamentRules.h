#pragma once
// The tournament windows' decisions that do not depend on a window: the stage-1 score
// bar, the purchase of a challenge, the group badge, the player tip's name and score lines
// and the stage-2 attack rule.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Module::CommonUI {
class CommonPlayer;
}

namespace Vek::Module::NationWar {

struct TournamentRules {
    static constexpr std::uint32_t kTopGroup = 4;
    static constexpr float kMinBarWidth = 18.f;
    static constexpr int kLimitMessage = 107, kNothingUsedMessage = 461, kNoGoldMessage = 1,
                         kConfirmMessage = 456;
    static constexpr int kRank1Refused = 798, kRank2Refused = 799;
    static constexpr std::uint32_t kTypeMask = 0xFF, kScoredTypeBits = 0xFC;
    static constexpr int kScoreShift = 8;
    // The colour numbers of the five opponent types.
    static constexpr int ColorNums[5] = {2, 2, 3, 4, 5};

    // value / total of the bar's length, at least 18 when above 0; an up-level score of 0
    // draws an empty bar.
    static float ScoreBarWidth(std::uint32_t value, std::uint32_t total, float length);
    // The group whose badge and name show: groups above the top one show the top one's.
    static std::uint32_t BadgeGroup(std::uint32_t group) { return group < kTopGroup ? group : kTopGroup; }

    // A purchase of one challenge: the refusal to show, or the confirmation and its price.
    struct Purchase {
        int message = 0;
        std::optional<int> price; // set with the confirmation
    };
    // Nothing when the price list is empty.
    static std::optional<Purchase> CheckPurchase(std::uint32_t bought, std::uint32_t left,
                                                 std::uint32_t total, std::int64_t gold,
                                                 const std::vector<int>& limit,
                                                 const std::vector<int>& prices);

    // The opponent type of a stage-1 player (the low byte of params3, at most 4).
    static int PlayerType(std::uint64_t params3);
    // The colour of a type's name.
    static std::string TypeColour(int type);
    // The stage-1 score line of the tip, or nothing when it is hidden.
    static std::optional<std::string> ScoreLine(std::uint32_t ownGroup, int index, std::uint64_t params3,
                                                const std::vector<int>& indexScores);

    enum class Attack { Send, RefusedRound1, RefusedRound2, Nothing };
    // May the player at `ownIndex` attack the one at `index` in stage-2 `round`, with the
    // ranks [a1, b1, a2, b2]: one of the best bk only from among the best ak.
    static Attack Stage2Attack(int index, int ownIndex, std::uint32_t round, const std::vector<int>& ranks);
};

} // namespace Vek::Module::NationWar
