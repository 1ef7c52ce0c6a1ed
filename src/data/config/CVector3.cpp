/*
 * Reads vectors from table text: ParseField cuts a cell at its commas and ParseCellFloat turns
 * each piece into a number, so one bad piece costs only its own component.
 */
#include "data/config/CVector3.h"

#include "proto/CVector3.h"

#include <charconv>

namespace Vek::Core {

const CVector3 CVector3::zero{0.0f, 0.0f, 0.0f};
const CVector3 CVector3::one{1.0f, 1.0f, 1.0f};

CVector3::CVector3(const PB::CVector3& message) : x(message.x()), y(message.y()), z(message.z()) {}

float ParseCellFloat(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return 0.0f;
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    // from_chars accepts no leading plus sign, so "+1.5" needs this to read as 1.5.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0.0f;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0.0f;
}

void CVector3::ParseField(std::string_view cell) {
    float* parts[] = {&x, &y, &z};
    // Cleared first, so a reused vector keeps no old component when the cell has fewer parts.
    for (float* part : parts) *part = 0.0f;
    std::size_t index = 0;
    while (index < 3) {
        auto comma = cell.find(',');
        *parts[index++] = ParseCellFloat(cell.substr(0, comma));
        if (comma == std::string_view::npos) break;
        cell.remove_prefix(comma + 1);
    }
}

} // namespace Vek::Core
