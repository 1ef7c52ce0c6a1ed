/*
 * Reads delimited text into table rows line by line, passing over blank lines and logging those
 * with too few cells.
 */
#include "ui/sysmsg/SysmsgTable.h"

#include "core/Debugger.h"

#include <vector>

namespace Vek::Module::Sysmsg {

int SysmsgTable::LoadLines(std::string_view text, char separator) {
    int count = 0;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        std::vector<std::string> cells;
        // Cells may be empty: with a tab separator, a line ending in a tab yields a last empty
        // cell, which counts towards the four.
        for (std::size_t start = 0;;) {
            std::size_t at = line.find(separator, start);
            cells.emplace_back(
                line.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
            if (at == std::string_view::npos) break;
            start = at + 1;
        }
        if (cells.size() < 4) {
            Core::Debugger::LogWarning("sysmsg line has fewer than 4 cells: " + std::string(line));
            continue;
        }
        MessageData row;
        row.ParseCsv(cells);
        Add(std::move(row));
        // Counts lines, not ids: two lines with the same id add 2 here but leave one row, the
        // later one.
        ++count;
    }
    return count;
}

} // namespace Vek::Module::Sysmsg
