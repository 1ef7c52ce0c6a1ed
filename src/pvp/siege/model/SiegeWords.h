#pragma once
// The packed words of the siege as the server sends and reads them, bit 0 the lowest:
// the siege id of a city, the plot id of a request, the enter reply's state word, the
// collected item, the invitation word, an offline invitation's text, a chat link's
// arguments and a report's loot word. Text and link parsers reject what is malformed
// (logged) instead of guessing.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Vek::Module::NationWar {

// A siege id: bits 0-15 the city id (the siege table's key), 16-31 the city number.
struct SiegeId {
    std::uint32_t cityId = 0, cityNumber = 0;

    static SiegeId Of(std::uint32_t word) { return {word & 0xFFFFu, word >> 16}; }
    std::uint32_t Word() const { return (cityId & 0xFFFFu) | cityNumber << 16; }
};

// A plot id: city id | position << 8 | city number << 16, built without masking (city
// ids and positions stay below 256).
constexpr std::uint32_t PlotId(std::uint32_t cityId, std::uint32_t pos, std::uint32_t cityNumber) {
    return cityId | pos << 8 | cityNumber << 16;
}

// The enter reply's state: bits 0-15 the city state, 16-31 the flag state (1: keep the
// siege window as it is).
struct EnterState {
    int cityState = 0, flagState = 0;

    static EnterState Of(std::uint32_t word) {
        return {static_cast<int>(word & 0xFFFFu), static_cast<int>(word >> 16)};
    }
};

// A collected item: bits 0-15 the item id, 16 and up the count (kept as 32 bits).
struct CollectedItem {
    std::uint32_t itemId = 0, count = 0;

    static CollectedItem Of(std::uint64_t word) {
        return {static_cast<std::uint32_t>(word & 0xFFFFu), static_cast<std::uint32_t>(word >> 16)};
    }
};

// The inviter's word: bits 0-1 faction, 2 sex, 3-9 lord, 10-19 level, 20-63 the
// invitation's Unix time.
struct InviteWord {
    std::uint32_t faction = 0, sex = 0, lord = 0, level = 0;
    std::uint64_t time = 0;

    static InviteWord Of(std::uint64_t word);
};

// An offline invitation: "siege id,invitation word,server%name,type" (empty pieces
// dropped); type 0 the country, any other the guild.
struct OfflineInvite {
    std::uint32_t siegeId = 0;
    std::uint64_t info = 0;
    std::string name;
    std::uint32_t type = 0;

    // Nothing, and a log line, for fewer than four pieces or a piece that is no number.
    static std::optional<OfflineInvite> Parse(std::string_view text);
};

// A chat line's link arguments (the chat's argument list: message id, prefix text,
// siege id). A siege link has at least three, the first the system message 904 or 905,
// the third the siege id (an unsigned, a non-negative signed or its decimal text).
using ChatLinkArgs = std::vector<std::variant<std::int32_t, std::uint32_t, std::string>>;
std::optional<std::uint32_t> SiegeIdOfChatLink(const ChatLinkArgs& args);

// A siege report's loot (params3 of its player): bits 0-31 the amount before the
// multiplier, 32-63 the item id.
struct ReportLoot {
    std::uint32_t amount = 0, itemId = 0;

    static ReportLoot Of(std::uint64_t word) {
        return {static_cast<std::uint32_t>(word), static_cast<std::uint32_t>(word >> 32)};
    }
};

} // namespace Vek::Module::NationWar
