#pragma once
// A list's cells named by their place ("Row0", "Row1", ...), so a script or a test finds the
// cell that shows the n-th record by its path; a cell not made yet is skipped.

#include "engine/scene/GameObject.h"

#include <string>
#include <string_view>

namespace Vek::Module::Widgets {

template <class Cells>
void NameCellsByPlace(const Cells& cells, std::string_view prefix) {
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i]) cells[i]->GetGameObject()->SetName(std::string(prefix) + std::to_string(i));
}

} // namespace Vek::Module::Widgets
