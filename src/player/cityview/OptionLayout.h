#pragma once
// Where the option view puts its buttons: up to five in one centred row, six or
// more in a grid of four columns that grows upward from the bottom.

#include <cstdint>

namespace Vek::Module::ImperialCity {

struct OptionSlot {
    float x = 0;
    float y = 0;
    // Entry animation delay in seconds: per column in a grid, per button in a row.
    float delay = 0;
};

// Button c of n visible ones; W and H the button's size, V the view's height, g the gap.
OptionSlot OptionPosition(std::int32_t c, std::int32_t n, std::int32_t W, std::int32_t H, std::int32_t V,
                          std::int32_t g);

} // namespace Vek::Module::ImperialCity
