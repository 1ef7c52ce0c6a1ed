#pragma once
// The VIP table's line form: one comma-separated line per level, columns 0 to 41
// holding the row's fields in tag order; the line of level -1 holds the privilege
// keys from column 4 on.

#include "activities/shop/vip/VipTables.h"
#include "proto/Message.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vek::Module::Vip {

// Fills `row` from one line's cells; a cell that is no number is read as 0 and named
// in `problems`.
void ParseCsv(VipConfig& row, const std::vector<std::string>& cells, std::vector<std::string>& problems);

// The encoded rows of a whole table text; lines starting with "#" and lines whose
// first cell is no level (the heading) are skipped.
std::vector<Core::PB::Bytes> VipRowsFromCsvText(std::string_view text, std::vector<std::string>& problems);

} // namespace Vek::Module::Vip
