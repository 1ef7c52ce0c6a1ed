#pragma once
// Plugs the hero roster and the accessories into the forge windows: which heroes the
// break, rebirth and heritage windows offer, and when their lists change.

namespace Vek::Core {
class AudioClipManager;
class ModuleContext;
} // namespace Vek::Core

namespace Vek::App {

// After the items, the heroes and the accessories are plugged.
void PlugForgeHeroes(Core::ModuleContext& context);
// The forge windows' sounds; nothing plays without a sound manager.
void PlugForgeSound(Core::AudioClipManager* sound);

} // namespace Vek::App
