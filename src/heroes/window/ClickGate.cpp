/*
 * Accepts clicks by time; a refused click leaves last_ unchanged.
 */
#include "heroes/window/ClickGate.h"

namespace Vek::Module::Hero {

bool ClickGate::Accept(float now) {
    if (any_ && now - last_ < gap_) return false;
    any_ = true;
    last_ = now;
    return true;
}

} // namespace Vek::Module::Hero
