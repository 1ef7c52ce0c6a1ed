/*
 * Turns ranges of configuration cells into attributes, ids or interned handles. The end of a range
 * is clamped to the number of cells, and a start at or past it gives an empty result.
 */
#include "player/props/PropConfigUtils.h"

#include "core/Debugger.h"
#include "player/props/Prop.h"
#include "player/props/PropStatic.h"
#include "player/props/PropText.h"

#include <algorithm>

namespace Vek::Module::Props {

PropArray PropConfigUtils::ParsePropFields(std::span<const std::string> cells, std::size_t first,
                                           std::size_t end) {
    PropArray props;
    const std::size_t last = std::min(end, cells.size());
    for (std::size_t i = first; i < last; ++i)
        if (SplitCell(cells[i]).size() > 1)
            props.push_back(Prop::CreateInstance(std::string_view(cells[i]), nullptr));
    return props;
}

std::vector<int> PropConfigUtils::ParsePropConfigFields(std::span<const std::string> cells, std::size_t first,
                                                        std::size_t end) {
    std::vector<int> ids;
    const std::size_t last = std::min(end, cells.size());
    // One entry per cell, unreadable ones included, keeps the ids aligned with their columns.
    for (std::size_t i = first; i < last; ++i) ids.push_back(ReadCellInt(cells[i]));
    return ids;
}

std::vector<int> PropConfigUtils::ParseCompactPropFields(std::span<const std::string> cells,
                                                         std::span<const int> ids, std::size_t first,
                                                         std::size_t end) {
    std::vector<int> handles;
    const std::size_t last = std::min(end, cells.size());
    for (std::size_t i = first; i < last; ++i) {
        // Ids count from the start of the range: with first = 1 and ids {6, 7}, cell 1 is
        // registered under 6 and cell 2 under 7.
        const std::size_t column = i - first;
        if (column >= ids.size()) {
            Core::Debugger::LogError("ParseCompactPropFields: cell " + std::to_string(i) +
                                     " has no attribute id");
            // The placeholder keeps one handle per cell, so later positions do not shift.
            handles.push_back(0);
            continue;
        }
        handles.push_back(PropStatic::Register(ids[column], ReadCellFloat(cells[i]), 0));
    }
    return handles;
}

} // namespace Vek::Module::Props
