#pragma once
// The epoch of layout changes. An object is stamped with the current epoch whenever
// something at or below it that decides where its widgets lie changes: a transform set
// under it, a child added, removed or (de)activated, a component added or removed, a widget
// resized. The stamp climbs the parents and stops at the first one already stamped in this
// epoch, so a run of changes in one place costs a step each. A holder of a measure of an
// object's content opens a new epoch as it measures (NewLayoutEpoch) and keeps the measure
// while the object's stamp stays below the epoch it opened.

#include <cstdint>

namespace Vek::Engine {

namespace Detail {
inline std::uint64_t layoutEpoch = 1;
} // namespace Detail

inline std::uint64_t LayoutEpoch() { return Detail::layoutEpoch; }
// Ends the epoch: changes from now on are stamped with the one returned.
inline std::uint64_t NewLayoutEpoch() { return ++Detail::layoutEpoch; }

} // namespace Vek::Engine
