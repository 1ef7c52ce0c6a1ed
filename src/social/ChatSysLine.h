#pragma once
// The inline tags of a system message handed to chat: each tag pair present (opening
// before closing) is cut out of the text, span and all, and its value kept. A value
// that is not a number of its kind reads as 0, so a damaged server text still shows.

#include <cstdint>
#include <optional>
#include <string>

namespace Vek::Module::Chat {

struct SysLineTags {
    std::optional<std::int32_t> msgId;
    std::optional<std::uint32_t> playerId;
    std::optional<std::uint32_t> siegeId;
    std::optional<std::uint64_t> playerInfo;
    std::optional<std::string> playerName;
    std::optional<std::int32_t> battleId;
    std::string rest; // the content with the tags cut out
};

SysLineTags CutSysLineTags(std::string content);

} // namespace Vek::Module::Chat
