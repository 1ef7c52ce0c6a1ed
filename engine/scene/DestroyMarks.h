#pragma once
// How many objects have been marked for destruction so far (Destroy, DestroyImmediate, a
// destroyed parent's children and components). A holder of many plain pointers that asks
// IsDestroying of each of them may skip asking while the count stays where it was when it
// last asked, or wait for the next mark to be told of it.

#include "engine/scene/ChangeBell.h"

#include <cstdint>

namespace Vek::Engine {

namespace Detail {
// Counted by the life cycle alone; inline, as such a holder asks it for every pointer it reads.
inline std::uint64_t destroyMarks = 0;
inline ChangeBell destroyBell;

inline void CountDestroyMark() {
    ++destroyMarks;
    destroyBell.Toll();
}
} // namespace Detail

inline std::uint64_t DestroyMarkCount() { return Detail::destroyMarks; }
// `ring` is called once, at the next mark.
inline void WaitForDestroyMark(ChangeBell::Ring ring) { Detail::destroyBell.Wait(ring); }

} // namespace Vek::Engine
