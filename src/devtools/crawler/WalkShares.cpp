/*
 * Turns a share list into a map from button path to zero-based walk, giving up at the first bad
 * line, so the caller gets the whole list or nothing.
 */
#include "devtools/crawler/WalkShares.h"

#include <charconv>
#include <string_view>

namespace Vek::Module::DevTools {

std::optional<std::map<std::string, int>> ReadWalkShares(std::istream& in, int parts, std::string& error) {
    std::map<std::string, int> shares;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const std::size_t space = line.find(' ');
        int walk = 0;
        const std::string_view head = std::string_view(line).substr(0, space);
        const auto parsed = std::from_chars(head.data(), head.data() + head.size(), walk);
        const bool whole = parsed.ec == std::errc() && parsed.ptr == head.data() + head.size();
        // The path is everything after the first space and may hold spaces itself. With parts = 3,
        // "2 A/B" gives A/B walk 1, while "2x A" fails because the parse stops before the x.
        if (space == std::string::npos || space + 1 == line.size() || !whole || walk < 1 || walk > parts) {
            error = "line " + std::to_string(number) +
                    " needs \"K PATH\" with 1 <= K <= " + std::to_string(parts) + ", not \"" + line + "\"";
            return std::nullopt;
        }
        // A path named twice keeps the walk of its later line.
        shares[line.substr(space + 1)] = walk - 1;
    }
    return shares;
}

} // namespace Vek::Module::DevTools
