/*
 * Cuts the list's text into lines and each line into fields, using the same Split() for both. The
 * pieces are views into the caller's text and are copied into strings only when a row is stored.
 */
#include "devtools/gm/GMInfoVO.h"

#include <algorithm>
#include <cctype>

namespace Vek::Module::DevTools {
namespace {

bool ReadsAsSend(std::string_view field) {
    // The field is not trimmed before the comparison: "False" does not send, but " 0" with its
    // leading blank does.
    std::string lower(field);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return !lower.empty() && lower != "0" && lower != "false";
}

// Empty pieces are kept so that fields hold their positions: "a;;b" gives "a", "" and "b", and an
// empty text gives one empty piece.
std::vector<std::string_view> Split(std::string_view line, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t end = line.find(separator, start);
        pieces.push_back(line.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

} // namespace

std::vector<GMInfoVO> ParseGmCommandList(std::string_view text) {
    std::vector<GMInfoVO> rows;
    bool header = true;
    for (std::string_view line : Split(text, '\n')) {
        // Files with CRLF line ends leave a '\r' that would otherwise stick to the last field,
        // making "0" read as a sending row.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (header) {
            header = false;
            continue;
        }
        // A trailing line break leaves no row behind it.
        if (line.empty()) continue;
        const std::vector<std::string_view> fields = Split(line, ';');
        const auto field = [&fields](std::size_t i) {
            return i < fields.size() ? std::string(fields[i]) : std::string();
        };
        rows.push_back({field(0), field(1), field(2), ReadsAsSend(field(3))});
    }
    return rows;
}

} // namespace Vek::Module::DevTools
