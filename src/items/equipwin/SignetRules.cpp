/*
 * Pure functions over their arguments, holding no state, which the signet service and windows call
 * to turn levels, counts and reply codes into what is shown.
 */
#include "items/equipwin/SignetRules.h"

#include <algorithm>

namespace Vek::Module::Signet::SignetRules {

namespace {
constexpr int kLevelsPerStar = 3, kFirstStar = 5;
constexpr int kReplyMessages[] = {1802, 1803, 1804, 1805, 1};
} // namespace

ShownLevel getSignetNowLvl(int level) {
    constexpr const char* kStar = "T_CommonUI_Battle_Star";
    // Keeps level 0 as 0; the formula below would show it as 3.
    if (level < kLevelsPerStar + 1) return {level, kStar + std::to_string(kFirstStar)};
    // ceil((level - 3) / 3) stars past the fifth.
    const int star = (level - kLevelsPerStar + (kLevelsPerStar - 1)) / kLevelsPerStar + kFirstStar;
    // Level 6 has remainder 0 and so shows 3 on star 6, while level 7 shows 1 on star 7.
    const int shown = level % kLevelsPerStar;
    return {shown == 0 ? kLevelsPerStar : shown, kStar + std::to_string(star)};
}

Buttons ButtonsFor(int chosenType, int pieceType, int pieceLevel, int maxLevel) {
    Buttons shown;
    // The level matters here only when the types agree; a different type on a piece at level 0 is
    // a first signet.
    if (chosenType == pieceType) {
        shown.levelUp = pieceLevel < maxLevel;
        shown.alreadyChosen = !shown.levelUp;
    } else if (pieceLevel == 0) {
        shown.signet = true;
    } else {
        shown.reSignet = true;
    }
    return shown;
}

std::optional<int> ReplyMessage(int code) {
    // Code 5 reads the last entry, and 0 or 6 gives no message.
    if (code < 1 || code > static_cast<int>(std::size(kReplyMessages))) return std::nullopt;
    return kReplyMessages[code - 1];
}

std::int32_t ResignetPrice(const std::vector<std::int32_t>& prices, int done) {
    if (prices.empty()) return 0;
    const auto last = static_cast<int>(prices.size()) - 1;
    // A negative count takes the first price.
    return prices[static_cast<std::size_t>(std::clamp(done, 0, last))];
}

} // namespace Vek::Module::Signet::SignetRules
