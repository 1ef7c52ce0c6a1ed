/*
 * Splits a cell into views and turns a trimmed part into a number, falling back to 0 instead of
 * reporting an error.
 */
#include "player/props/PropText.h"

#include <charconv>

namespace Vek::Module::Props {

namespace {
std::string_view Trim(std::string_view part) {
    while (!part.empty() && (part.front() == ' ' || part.front() == '\t')) part.remove_prefix(1);
    while (!part.empty() && (part.back() == ' ' || part.back() == '\t' || part.back() == '\r'))
        part.remove_suffix(1);
    // std::from_chars does not accept a leading plus, so "+5" would otherwise read 0.
    if (!part.empty() && part.front() == '+') part.remove_prefix(1);
    return part;
}
} // namespace

int ReadCellInt(std::string_view part) {
    part = Trim(part);
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // The whole part must be consumed: "12x" and "12.5" both read 0 here, as does a number too
    // large for int.
    return error == std::errc() && end == part.data() + part.size() ? value : 0;
}

float ReadCellFloat(std::string_view part) {
    part = Trim(part);
    float value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    return error == std::errc() && end == part.data() + part.size() ? value : 0.0f;
}

// Empty parts are kept, so "6,,1" gives three and an empty cell gives one. The parts are views
// into the cell and must not outlive its text.
std::vector<std::string_view> SplitCell(std::string_view cell, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = cell.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(cell.substr(start));
            return parts;
        }
        parts.push_back(cell.substr(start, at - start));
        start = at + 1;
    }
}

} // namespace Vek::Module::Props
