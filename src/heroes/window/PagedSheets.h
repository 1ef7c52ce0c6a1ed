#pragma once
// Sheets of cells that page sideways: how many pages a count of cells fills and which of
// the two arrows show on a page.

namespace Vek::Module::Hero {

struct PageArrows {
    bool left = false;
    bool right = false;
};

int PageCount(int items, int perPage);
// Both arrows need two pages at least; the left one hides on the first, the right one on the last.
PageArrows ArrowsOf(int pageCount, int page);

} // namespace Vek::Module::Hero
