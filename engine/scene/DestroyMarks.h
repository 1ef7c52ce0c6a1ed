#pragma once
// How many objects have been marked for destruction so far (Destroy, DestroyImmediate, a
// destroyed parent's children and components). A holder of many plain pointers that asks
// IsDestroying of each of them may skip asking while the count stays where it was when it
// last asked.

#include <cstdint>

namespace Vek::Engine {

namespace Detail {
// Counted by the life cycle alone; inline, as such a holder asks it for every pointer it reads.
inline std::uint64_t destroyMarks = 0;
} // namespace Detail

inline std::uint64_t DestroyMarkCount() { return Detail::destroyMarks; }

} // namespace Vek::Engine
