#include "devtools/crawler/WalkShares.h"

#include <charconv>
#include <string_view>

namespace Vek::Module::DevTools {

namespace {

// The walks of "K[,K...]", from 0; empty when a number is not a walk of 1..parts.
std::set<int> WalksNamed(std::string_view list, int parts) {
    std::set<int> walks;
    while (true) {
        const std::size_t comma = list.find(',');
        const std::string_view number = list.substr(0, comma);
        int walk = 0;
        const auto parsed = std::from_chars(number.data(), number.data() + number.size(), walk);
        if (number.empty() || parsed.ec != std::errc() || parsed.ptr != number.data() + number.size() ||
            walk < 1 || walk > parts)
            return {};
        walks.insert(walk - 1);
        if (comma == std::string_view::npos) return walks;
        list.remove_prefix(comma + 1);
    }
}

} // namespace

std::optional<WalkShareList> ReadWalkShares(std::istream& in, int parts, std::string& error) {
    WalkShareList shares;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const std::size_t space = line.find(' ');
        std::set<int> walks = space == std::string::npos
                                  ? std::set<int>{}
                                  : WalksNamed(std::string_view(line).substr(0, space), parts);
        if (walks.empty() || space + 1 == line.size()) {
            error = "line " + std::to_string(number) +
                    " needs \"K[,K...] PATH\" with 1 <= K <= " + std::to_string(parts) + ", not \"" + line +
                    "\"";
            return std::nullopt;
        }
        shares[line.substr(space + 1)] = std::move(walks);
    }
    return shares;
}

} // namespace Vek::Module::DevTools
