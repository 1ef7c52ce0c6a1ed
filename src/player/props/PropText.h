#pragma once
// Reading the parts of a configuration cell the way the tables are written: an
// integer or a single-precision number, surrounding blanks ignored; an empty or
// unreadable part reads 0.

#include <string>
#include <string_view>
#include <vector>

namespace Vek::Module::Props {

int ReadCellInt(std::string_view part);
float ReadCellFloat(std::string_view part);
std::vector<std::string_view> SplitCell(std::string_view cell, char separator = ',');

} // namespace Vek::Module::Props
