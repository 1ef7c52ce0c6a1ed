#pragma once
// How many times any object's local position, rotation or scale, or its parent, has been set
// so far. A holder of what it worked out of world positions may take them as they were while
// the count stays where it was when it read them: no object has moved since; or it waits for
// the next move to be told of it.

#include "engine/scene/ChangeBell.h"

#include <cstdint>

namespace Vek::Engine {

namespace Detail {
// Counted by the transform's setters alone; inline, as a holder asks it for every position it reads.
inline std::uint64_t transformChanges = 0;
inline ChangeBell transformBell;

// Always inline: the transform's setters, inlined always themselves, count every change.
[[gnu::always_inline]] inline void CountTransformChange() {
    ++transformChanges;
    transformBell.Toll();
}
} // namespace Detail

inline std::uint64_t TransformChangeCount() { return Detail::transformChanges; }
// `ring` is called once, at the next change the count counts.
inline void WaitForTransformChange(ChangeBell::Ring ring) { Detail::transformBell.Wait(ring); }

} // namespace Vek::Engine
