#pragma once
// The battle-log switches as a scene carries them: the component "Vek.Module.DevTools.DebugBattle"
// of a window template, its switches given as texts ("debugLog": "Discrete", "logToConsole":
// "true"), copied into the shared switches when the component starts. A text a switch cannot
// take is logged and leaves that switch at its default.

namespace Vek::Module::DevTools {

void RegisterDebugBattleTemplate();

} // namespace Vek::Module::DevTools
