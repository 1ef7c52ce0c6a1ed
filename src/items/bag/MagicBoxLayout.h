#pragma once
// The candidate row of the magic box window: at most four icons are visible, spread
// with equal gaps over the visible width; the arrows show while icons lie beyond an
// edge, and a slide moves by whole steps, at most four at a time.

#include <vector>

namespace Vek::Module::Inventory {

struct MagicBoxLayout {
    static constexpr int kVisible = 4;
    float visibleWidth = 700.f; // w_size
    float iconWidth = 136.f;    // i_size

    struct Row {
        float gap = 0.f;
        float move = 0.f; // between neighbours
        std::vector<float> x;
    };
    Row Place(int candidates) const;
    // With the row slid to `rowX`: whether the first icon lies beyond the left edge, the
    // last beyond the right one.
    bool LeftShown(const Row& row, float rowX) const;
    bool RightShown(const Row& row, float rowX) const;
    // How far a press of the arrow slides the row (right for the left arrow).
    float LeftSlide(const Row& row, float rowX) const;
    float RightSlide(const Row& row, float rowX) const;
};

} // namespace Vek::Module::Inventory
