#pragma once
// Where the member list's rows stand: rows are stacked from the top, a row not made yet
// counted at a standard height, and only the five rows from the first one reaching into
// the visible area are made and shown; the others stay unmade or hidden.
//
// The stack keeps each slot's counted height and the offset of each slot's top between
// passes. A change marks the stack stale from its slot only, and the next pass restacks
// from there, so a scroll step that changes no height costs a search over the offsets
// and not a walk down the whole list however long it is.

#include <cstddef>
#include <vector>

namespace Vek::Module::Guild {

// The five rows from the first one reaching into the visible area, fewer at the list's
// end; none when no row reaches it.
struct MemberWindow {
    int first = -1;
    std::size_t end = 0; // one past the window's last row

    bool Contains(std::size_t row) const {
        return first >= 0 && row >= static_cast<std::size_t>(first) && row < end;
    }
};

class MemberStack {
public:
    static constexpr float deltaHeight = 108;
    static constexpr float kTop = -58;
    static constexpr float kVisibleHeight = 456;
    static constexpr int kWindowRows = 5;

    std::size_t Size() const { return heights_.size(); }
    // Counts `count` slots: the slots kept keep their heights, new ones count deltaHeight.
    void Resize(std::size_t count);
    // The height counted for `slot` from now on (a row's height is never negative).
    void SetHeight(std::size_t slot, float height);

    // Restacks what changed and answers the window of a list scrolled down by `scroll`:
    // it starts at the first slot whose bottom lies below the scroll, when that slot's top
    // is still inside the visible area.
    MemberWindow Locate(float scroll);
    // As of the last Locate: the place of `slot` (its top's y) and the list's height.
    float Y(std::size_t slot) const { return kTop - tops_[slot]; }
    float Total() const { return tops_.back(); }

private:
    std::vector<float> heights_;
    // tops_[i]: the sum of the heights above slot i, in slot order, so each offset is the
    // very float a walk from the top adds up; one more entry holds the list's height.
    std::vector<float> tops_{0.f};
    // tops_ hold up to and including this slot; the ones after it are restacked.
    std::size_t stale_ = 0;
};

} // namespace Vek::Module::Guild
