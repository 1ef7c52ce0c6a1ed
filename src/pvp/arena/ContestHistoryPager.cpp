#include "pvp/arena/ContestHistoryPager.h"

namespace Vek::Module::NationWar {

// From the start value 10000 with 7 entries the index becomes 4; with 2 entries it becomes -1 and
// then 0.
void ContestHistoryPager::Refresh(std::size_t size) {
    const int count = static_cast<int>(size);
    right_ = index_ + kStep < count;
    if (!right_) index_ = count - kStep;
    left_ = index_ > 0;
    if (!left_) index_ = 0;
}

} // namespace Vek::Module::NationWar
