#pragma once
// The time manager's per-second counter as the hero services hook their countdowns
// on it: `add` registers a step (called with the whole seconds elapsed since the
// previous call) and answers a handle that `remove` takes. Unset, nothing counts.

#include <cstdint>
#include <functional>
#include "core/Hook.h"

namespace Vek::Module::Hero {

struct SecondCounter {
    Core::Hook<int(std::function<void(std::uint32_t seconds)>)> add{"SecondCounter.add"};
    Core::Hook<void(int handle)> remove{"SecondCounter.remove"};
};

} // namespace Vek::Module::Hero
