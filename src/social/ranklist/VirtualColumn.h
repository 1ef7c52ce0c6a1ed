#pragma once
// The visibility rule of the leaderboard's and the guild window's virtualised columns:
// from the clip offset of the scrolling panel and the grid's cell size, the slots from
// `from` to `to + 1` are shown (made), the others hidden (destroyed). A pass with the
// same range and nothing pending changes nothing; a scroll tells only the slots of the
// ranges it leaves and enters, and the pass after a rebuild only those it shows, so its
// cost follows the view and not the list.

#include <functional>

namespace Vek::Engine {
class UIGrid;
class UIPanel;
} // namespace Vek::Engine

namespace Vek::Module::Ranklist {

class VirtualColumn {
public:
    int columns = 1;
    // Set by a rebuild of the column, which leaves every slot hidden.
    bool needRun = false;
    int cachedFrom = -1, cachedTo = -1;

    // Shows slot i (true) or hides it, for the slots of `count` that the move of the range,
    // or a rebuild, concerns.
    void Pass(const Engine::UIPanel& clip, const Engine::UIGrid& grid, int count,
              const std::function<void(int slot, bool visible)>& show);
};

} // namespace Vek::Module::Ranklist
