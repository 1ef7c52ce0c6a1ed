/*
 * Builds a string from a pattern in one pass from left to right. FormatPattern copies the literal
 * text, reads each placeholder's index through ReadPart and hands the argument to Format, which
 * sends IVER arguments through PackRevision. Malformed numbers become 0 instead of errors.
 */
#include "data/UriFormatter.h"

#include <charconv>

namespace Vek::Core {
namespace {

// The whole part must be a number: from_chars stops at the first foreign character, so "12b" gives
// 0, not 12.
long ReadPart(std::string_view part) {
    long value = 0;
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (ec != std::errc() || end != part.data() + part.size()) return 0;
    return value;
}

} // namespace

long UriFormatter::PackRevision(std::string_view revision) {
    long parts[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        std::size_t dot = revision.find('.');
        parts[i] = ReadPart(revision.substr(0, dot));
        if (dot == std::string_view::npos) break;
        revision.remove_prefix(dot + 1);
    }
    // "1.2.3" gives 65536 + 8192 + 3 = 73731; parts left out stay 0.
    return (parts[0] << 16) | (parts[1] << 12) | parts[2];
}

std::string UriFormatter::Format(std::string_view format, std::string_view arg) const {
    if (format == "IVER") return std::to_string(PackRevision(arg));
    return std::string(arg);
}

std::string UriFormatter::FormatPattern(std::string_view pattern,
                                        const std::vector<std::string>& args) const {
    std::string out;
    std::size_t at = 0;
    while (at < pattern.size()) {
        std::size_t open = pattern.find('{', at);
        std::size_t close = open == std::string_view::npos ? open : pattern.find('}', open);
        // Without a closing brace the rest is copied as it stands.
        if (close == std::string_view::npos) {
            out.append(pattern.substr(at));
            break;
        }
        out.append(pattern.substr(at, open - at));
        std::string_view placeholder = pattern.substr(open + 1, close - open - 1);
        std::size_t colon = placeholder.find(':');
        // "{}" reads as index 0; a negative index wraps to a huge value and fails the bounds
        // check.
        std::size_t index = std::size_t(ReadPart(placeholder.substr(0, colon)));
        std::string_view format =
            colon == std::string_view::npos ? std::string_view() : placeholder.substr(colon + 1);
        if (index < args.size()) out += Format(format, args[index]);
        at = close + 1;
    }
    return out;
}

} // namespace Vek::Core
