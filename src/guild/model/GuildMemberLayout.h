#pragma once
// Where the member list's rows stand: rows are stacked from the top, a row not made yet
// counted at a standard height, and only the five rows from the first one reaching into
// the visible area are made and shown; the others stay unmade or hidden.

#include <cstddef>
#include <optional>
#include <vector>

namespace Vek::Module::Guild {

struct MemberLayout {
    static constexpr float deltaHeight = 108;
    static constexpr float kTop = -58;
    static constexpr float kVisibleHeight = 456;
    static constexpr int kWindowRows = 5;

    // The first row of the window (-1 when none reaches the visible area), each row's
    // y and the list's whole height.
    int first = -1;
    std::vector<float> y;
    float total = 0;

    bool InWindow(std::size_t row) const {
        return first >= 0 && static_cast<int>(row) >= first && static_cast<int>(row) < first + kWindowRows;
    }
};

// `scroll`: how far the list is scrolled down; `heights`: each member's row height, none
// for a row not made yet.
MemberLayout LayoutMembers(float scroll, const std::vector<std::optional<float>>& heights);

} // namespace Vek::Module::Guild
