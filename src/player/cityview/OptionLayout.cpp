/*
 * Computes a button's place from its zero-based index, the button count and the sizes, relative to
 * the view's centre.
 */
#include "player/cityview/OptionLayout.h"

namespace Vek::Module::ImperialCity {

OptionSlot OptionPosition(std::int32_t c, std::int32_t n, std::int32_t W, std::int32_t H, std::int32_t V,
                          std::int32_t g) {
    OptionSlot slot;
    if (n <= 5) {
        // With n = 3, W = 100 and g = 10 the x values are -110, 0 and 110.
        slot.x = W / 2.0f + (g - (W + g) * n) / 2.0f + static_cast<float>(c * (W + g));
        slot.y = -V / 2.0f + H / 2.0f;
        slot.delay = c * 0.1f;
    } else {
        slot.x = W / 2.0f + (-3 * g - 4 * W) / 2.0f + static_cast<float>((W + g) * (c % 4));
        // With V = 600, H = 100 and g = 10, buttons 0 to 3 sit at -240 and 4 to 7 at -130.
        slot.y = -V / 2.0f + static_cast<float>(g) + H / 2.0f + static_cast<float>((c / 4) * (H + g));
        slot.delay = (c % 4) * 0.1f;
    }
    return slot;
}

} // namespace Vek::Module::ImperialCity
