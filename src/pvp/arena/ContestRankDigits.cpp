/*
 * Picks the sprite names for a rank and works out where each one goes, leaving the drawing to the
 * caller.
 */
#include "pvp/arena/ContestRankDigits.h"

namespace Vek::Module::NationWar {

std::string ContestRankDigits::Background(int rank) {
    return rank >= 1 && rank <= 3 ? "T_TrialRank_Item" + std::to_string(rank) : "T_TrialRank_Item";
}

std::vector<RankSprite> ContestRankDigits::Sprites(int rank,
                                                   const std::function<int(const std::string&)>& widthOf) {
    if (rank < 4) return {{"T_TrialRank_Rank" + std::to_string(rank), kCentre}};
    // Made from the last digit to the first, then laid out leftwards from half the width.
    std::vector<RankSprite> digits;
    int total = 0;
    // Taking the remainder by 10 yields the digits from right to left, the order in which the
    // layout below places them.
    for (int left = rank; left > 0; left /= 10) {
        RankSprite digit{"T_TrialRank_Number" + std::to_string(left % 10), 0};
        total += widthOf ? widthOf(digit.name) : 0;
        digits.push_back(std::move(digit));
    }
    // For rank 12 with digits 20 wide the total is 40 and b starts at 20: the 2 lands at 20 - 10 -
    // 260 = -250, then b is 0 and the 1 lands at -270.
    int b = total / 2;
    for (RankSprite& digit : digits) {
        const int width = widthOf ? widthOf(digit.name) : 0;
        digit.x = b - width / 2 + kCentre;
        b -= width;
    }
    return digits;
}

} // namespace Vek::Module::NationWar
