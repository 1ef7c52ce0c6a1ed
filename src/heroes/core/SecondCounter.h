#pragma once
// The time manager's per-second counter as the hero services hook their countdowns
// on it: `add` registers a step (called with the whole seconds elapsed since the
// previous call) and answers a handle that `remove` takes. Unset, nothing counts.

#include <cstdint>
#include <functional>

namespace Vek::Module::Hero {

struct SecondCounter {
    std::function<int(std::function<void(std::uint32_t seconds)>)> add;
    std::function<void(int handle)> remove;
};

} // namespace Vek::Module::Hero
