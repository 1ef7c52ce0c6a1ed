/*
 * Does the arithmetic of sideways paging and keeps no state.
 */
#include "heroes/window/PagedSheets.h"

#include <algorithm>

namespace Vek::Module::Hero {

int PageCount(int items, int perPage) {
    // Rounds up: 7 items at 3 per page give (7 + 2) / 3 = 3.
    return perPage > 0 ? (std::max(items, 0) + perPage - 1) / perPage : 0;
}

PageArrows ArrowsOf(int pageCount, int page) {
    if (pageCount < 2) return {};
    return {.left = page != 0, .right = page != pageCount - 1};
}

} // namespace Vek::Module::Hero
