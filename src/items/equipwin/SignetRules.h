#pragma once
// The signet windows' decisions: the level and star a signet level shows, which buttons
// the chosen type offers, the system message of a reply code, and the day's re-signet
// price.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Module::Signet::SignetRules {

// Levels 1 to 3 show themselves on the fifth star; from level 4 every three levels
// take the next star and show 1 to 3 on it.
struct ShownLevel {
    int level = 0;
    std::string star;
};
ShownLevel getSignetNowLvl(int level);

struct Buttons {
    bool signet = false;   // the first signet of the chosen type
    bool levelUp = false;  // the next level of the piece's own type
    bool reSignet = false; // the piece's level in the chosen type
    bool alreadyChosen = false;
};
Buttons ButtonsFor(int chosenType, int pieceType, int pieceLevel, int maxLevel);

// A reply word: the code in bits 0 to 7, the day's re-signet count above.
inline int ReplyCode(std::uint32_t result) { return static_cast<int>(result & 0xFFu); }
inline int ReplyTimes(std::uint32_t result) { return static_cast<int>(result >> 8); }
// The system message of a refusal code (1 to 5); none for success and unknown codes.
std::optional<int> ReplyMessage(int code);

// The price of the next re-signet after `done` today; a count past the price list (the
// server's count may run ahead of the table) takes the last price, an empty list 0.
std::int32_t ResignetPrice(const std::vector<std::int32_t>& prices, int done);

} // namespace Vek::Module::Signet::SignetRules
