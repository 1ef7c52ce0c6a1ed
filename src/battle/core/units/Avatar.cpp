#include "battle/core/units/Avatar.h"

namespace Vek::Module::Battle {

// Headless, a fade takes effect at once; a shown fade is the presentation's to animate.
void Avatar::FadeOut(float, bool disable) {
    alpha = 0.0f;
    if (disable) rendererOn = false;
}

void Avatar::FadeIn(float) {
    rendererOn = true;
    alpha = 1.0f;
}

} // namespace Vek::Module::Battle
