#pragma once
// The hooks this client leaves unplugged on purpose, each with its reason: the scripts
// plug them, or nothing in this client raises what they wait for. Every other hook is
// plugged by the wiring before the game plays, and a run that played names any it missed.

namespace Vek::App {

// Marks each of them open (Core::Hooks::LeaveOpen); called once, before anything is wired.
void LeaveHooksOpen();

} // namespace Vek::App
