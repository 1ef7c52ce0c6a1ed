/*
 * Splits a system message into its tag values and the remaining text by cutting one tag after
 * another from a single working copy. Only the first pair of each tag is taken, so a repeated pair
 * stays in the rest.
 */
#include "social/ChatSysLine.h"

#include <charconv>

namespace Vek::Module::Chat {
namespace {

// Cuts "[tag]value[/tag]" out of the text; the value, or nothing when the pair is
// incomplete (or closes before it opens, which leaves both in the text).
std::optional<std::string> Cut(std::string& text, std::string_view tag) {
    const std::string open = "[" + std::string(tag) + "]";
    const std::string close = "[/" + std::string(tag) + "]";
    const std::size_t begin = text.find(open);
    if (begin == std::string::npos) return std::nullopt;
    const std::size_t end = text.find(close, begin + open.size());
    if (end == std::string::npos) return std::nullopt;
    // For "[msgId]12[/msgId]Hi" begin is 0 and end is 9, so the value is the 2 characters from 7
    // and the erase takes 17, leaving "Hi".
    std::string value = text.substr(begin + open.size(), end - begin - open.size());
    text.erase(begin, end + close.size() - begin);
    return value;
}

template <class T>
std::optional<T> CutNumber(std::string& text, std::string_view tag) {
    const std::optional<std::string> value = Cut(text, tag);
    if (!value) return std::nullopt;
    T number{};
    const char* last = value->data() + value->size();
    const auto [end, error] = std::from_chars(value->data(), last, number);
    // from_chars accepts a numeric prefix, so the end check is what turns "12x" into 0; an empty
    // or out-of-range value fails by its error code.
    return error == std::errc() && end == last ? number : T{0};
}

} // namespace

SysLineTags CutSysLineTags(std::string content) {
    SysLineTags tags;
    tags.msgId = CutNumber<std::int32_t>(content, "msgId");
    tags.playerId = CutNumber<std::uint32_t>(content, "playerId");
    tags.siegeId = CutNumber<std::uint32_t>(content, "siegeId");
    tags.playerInfo = CutNumber<std::uint64_t>(content, "playerInfo");
    tags.playerName = Cut(content, "playerName");
    tags.battleId = CutNumber<std::int32_t>(content, "battleId");
    tags.rest = std::move(content);
    return tags;
}

} // namespace Vek::Module::Chat
