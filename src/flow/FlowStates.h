#pragma once
// The game flow's states for start-up, login, play and recovery, and the commands
// and signals they raise.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Core {

// Puts every state of this library into the flow-state catalog (before start-up).
void RegisterFlowStates();
// The signals and commands of this library, for the binding description.
void RegisterFlowInjectables(Engine::TypeRegistry& registry);

void RegisterStartupStates();
void RegisterLoginStates();
void RegisterReconnectStates();

} // namespace Vek::Core
