#pragma once
// Which champions the hall shows: three at a time from `index`, starting at the last
// three, moving by one champion; the arrows show while there is more on their side.

#include <cstddef>

namespace Vek::Module::NationWar {

class ContestHistoryPager {
public:
    static constexpr int kStep = 3, kStart = 10000;

    // Clamps the index to the list and reports the arrows.
    void Refresh(std::size_t size);
    void ToLeft(std::size_t size) {
        --index_;
        Refresh(size);
    }
    void ToRight(std::size_t size) {
        ++index_;
        Refresh(size);
    }
    int index() const { return index_; }
    bool left() const { return left_; }
    bool right() const { return right_; }

private:
    int index_ = kStart;
    bool left_ = false, right_ = false;
};

} // namespace Vek::Module::NationWar
