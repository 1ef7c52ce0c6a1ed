#pragma once
// Comma-separated source tables: one row per line, cells may be quoted ("a,b" and
// "" for a quote inside), line breaks inside quotes belong to the cell.

#include <string>
#include <string_view>
#include <vector>

namespace Vek::Tools::Content {

std::vector<std::vector<std::string>> ParseCsv(std::string_view text);

// Splits a cell at any of the separator characters, dropping empty parts.
std::vector<std::string> SplitCell(std::string_view cell, std::string_view separators);

} // namespace Vek::Tools::Content
