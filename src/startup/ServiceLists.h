#pragma once
// The fixed lists of services that start-up walks, by full class name. A class of a
// subsystem that is not part of the build resolves to nothing and is skipped, so each
// subsystem joins the walk by registering its service (see ModelCatalog.h).

#include <span>
#include <string_view>

namespace Vek::Core {

// Initialised one after another, each only once the previous one reports itself
// initialised; cleaned up and logged out in the same order.
std::span<const std::string_view> DataInitServiceNames();

// The signal-driven initialisation: every class it creates, and the ones among them
// it initialises, in the order it calls them.
std::span<const std::string_view> AutogenServiceNames();
std::span<const std::string_view> AutogenInitializeOrder();

} // namespace Vek::Core
