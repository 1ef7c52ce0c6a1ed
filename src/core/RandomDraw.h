#pragma once
// The client's one source of unseeded draws for what only looks random (a loading
// hint, a bubble's place, a boss's pose, loot shown after a battle): never a battle's
// own seeded generator, which replays must reproduce.

namespace Vek::Core {

// A uniform draw from 0 to bound - 1; 0 when bound is not positive.
int RandomBelow(int bound);

} // namespace Vek::Core
