#pragma once
// The sources of the signals that the feature subsystems declare and the scripts hear
// through the signal bridge (the core's and the player record's come with the bridge).

namespace Vek::App {

// Before the bridge starts, with the other registrations.
void AddFeatureLuaSignalSources();

} // namespace Vek::App
