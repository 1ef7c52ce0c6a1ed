#pragma once
// The two clocks an item's deadline is computed from: the server's time (Unix
// seconds, as the time manager keeps it in step with the server) and the engine's
// frame clock in seconds since start. Deadlines are kept in the frame clock, so a
// paused client does not run them down; "now" comes from the server, never from
// the device, whose clock the player may set at will.

#include <cstdint>
#include <functional>
#include "core/Hook.h"

namespace Vek::Module::Inventory {

struct ItemClock {
    Core::Hook<std::uint32_t()> serverNow{"ItemClock.serverNow"};
    Core::Hook<double()> engineSeconds{"ItemClock.engineSeconds"};

    // The process-wide clocks: the time manager's server time and the engine's game time.
    static ItemClock& Current();
};

} // namespace Vek::Module::Inventory
