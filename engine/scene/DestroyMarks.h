#pragma once
// How many objects have been marked for destruction so far (Destroy, DestroyImmediate, a
// destroyed parent's children and components). A holder of many plain pointers that asks
// IsDestroying of each of them may skip asking while the count stays where it was when it
// last asked.

#include <cstdint>

namespace Vek::Engine {

std::uint64_t DestroyMarkCount();

} // namespace Vek::Engine
