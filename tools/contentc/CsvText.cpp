/*
 * Turns comma-separated text into rows of cells in one pass, and cuts a single cell into parts.
 * ParseCsv walks the characters with one flag for being inside quotes, where commas and line
 * breaks are plain text. Its endRow step closes a row at a line break and once more at the end of
 * the text.
 */
#include "tools/contentc/CsvText.h"

namespace Vek::Tools::Content {

std::vector<std::vector<std::string>> ParseCsv(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string cell;
    bool quoted = false;
    bool rowHasContent = false;
    auto endRow = [&] {
        // A blank line adds no row, while a line holding only "" sets rowHasContent and gives a
        // row with one empty cell.
        if (rowHasContent || !cell.empty() || !row.empty()) {
            row.push_back(std::move(cell));
            rows.push_back(std::move(row));
        }
        row.clear();
        cell.clear();
        rowHasContent = false;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell.push_back('"');
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell.push_back(c);
            }
            continue;
        }
        if (c == '"') {
            quoted = true;
            rowHasContent = true;
        } else if (c == ',') {
            row.push_back(std::move(cell));
            cell.clear();
            rowHasContent = true;
        } else if (c == '\n') {
            endRow();
        } else if (c != '\r') {
            cell.push_back(c);
        }
    }
    // Closes a last line that has no line break after it.
    endRow();
    return rows;
}

std::vector<std::string> SplitCell(std::string_view cell, std::string_view separators) {
    std::vector<std::string> parts;
    while (!cell.empty()) {
        auto at = cell.find_first_of(separators);
        std::string_view part = cell.substr(0, at);
        if (!part.empty()) parts.emplace_back(part);
        if (at == std::string_view::npos) break;
        cell.remove_prefix(at + 1);
    }
    return parts;
}

} // namespace Vek::Tools::Content
