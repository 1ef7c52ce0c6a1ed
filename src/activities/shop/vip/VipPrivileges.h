#pragma once
// The privileges of a VIP row as the VIP window lists them: 38 values in the order of
// the level -1 row's privilege keys, and the line each key reads for a level.

#include "activities/shop/vip/VipTables.h"

#include <string>
#include <variant>
#include <vector>

namespace Vek::Module::Vip {

// Entry 4 (campaign sweep) is a flag, entry 18 (the first cart's quality) a text, the rest counts.
using PrivilegeValue = std::variant<int, bool, std::string>;

std::vector<PrivilegeValue> PrivilegeValues(const VipConfig& row);

// The lines of a row's `sortIds` (positions from 1) whose key and value both exist; a
// "{0}" in the key reads the coloured value unless the value is a flag.
std::vector<std::string> PrivilegeLines(const VipConfig& row, const std::vector<std::string>& keys);

} // namespace Vek::Module::Vip
