#pragma once
// The text forms in which configuration cells carry attributes: a cell "id,value"
// or "id,value,range" per attribute, a header row of attribute ids above columns of
// compact values.

#include "player/props/IPropContainer.h"

#include <cstddef>
#include <limits>
#include <span>
#include <string>
#include <vector>

namespace Vek::Module::Props {

class PropConfigUtils {
public:
    static constexpr std::size_t kToEnd = std::numeric_limits<std::size_t>::max();

    // The attributes of the cells from `first` up to `end` (or the array's end); a
    // cell is taken only when it has more than one comma-separated part.
    static PropArray ParsePropFields(std::span<const std::string> cells, std::size_t first = 0,
                                     std::size_t end = kToEnd);
    // The cells of the range read as integers; an unreadable cell reads 0.
    static std::vector<int> ParsePropConfigFields(std::span<const std::string> cells, std::size_t first,
                                                  std::size_t end);
    // Each cell of the range as a single-precision value registered in the shared
    // interning table with the id of the same position in `ids` (match 0); the
    // handles in order. A cell without an id is logged and answers handle 0.
    static std::vector<int> ParseCompactPropFields(std::span<const std::string> cells,
                                                   std::span<const int> ids, std::size_t first = 0,
                                                   std::size_t end = kToEnd);
};

} // namespace Vek::Module::Props
