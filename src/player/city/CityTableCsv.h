#pragma once
// The line form of the structure table "manor" and the level table "manor_structure":
// one comma-separated line per row, the cells in the rows' field order. Lists inside a
// cell are separated by "|", a vector's three numbers by commas (the cell then stands in
// double quotes). A cell beyond the end of the line reads as 0 or as no text.

#include "player/city/CityTableRows.h"
#include "proto/Message.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vek::Module::ImperialCity {

// Fill a row from one line's cells. A line needs at least five cells (the options of a
// structure, the cost of a level); a shorter one fills nothing and answers false. A cell
// that is no number reads as 0 and is named in `problems`.
bool ParseCsv(InfoConfig& row, const std::vector<std::string>& cells, std::vector<std::string>& problems);
bool ParseCsv(LevelConfig& row, const std::vector<std::string>& cells, std::vector<std::string>& problems);

// The encoded rows of a whole table text; empty lines, lines starting with "#" and lines
// whose first cell is no number (the heading) are skipped.
std::vector<Core::PB::Bytes> InfoRowsFromCsvText(std::string_view text, std::vector<std::string>& problems);
std::vector<Core::PB::Bytes> LevelRowsFromCsvText(std::string_view text, std::vector<std::string>& problems);

} // namespace Vek::Module::ImperialCity
