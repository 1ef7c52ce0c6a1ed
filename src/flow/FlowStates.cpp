/*
 * Puts the flow's states into the catalog through one function per area, and adds its signals,
 * commands and two services to a type registry under their full names.
 */
#include "flow/FlowStates.h"

#include "core/InjectItemAttribute.h"
#include "engine/inject/TypeRegistry.h"
#include "flow/ErrorCode.h"
#include "flow/FlowCommands.h"
#include "flow/RecoverService.h"

namespace Vek::Core {

void RegisterFlowStates() {
    RegisterStartupStates();
    RegisterLoginStates();
    RegisterReconnectStates();
}

void RegisterFlowInjectables(Engine::TypeRegistry& registry) {
    registry.Add<GameLoginOKSignal>("Vek.Core.GameLoginOKSignal");
    registry.Add<GameLoginOKCommand>("Vek.Core.GameLoginOKCommand");
    registry.Add<GameLogoutSignal>("Vek.Core.GameLogoutSignal");
    registry.Add<GameLogoutCommand>("Vek.Core.GameLogoutCommand");
    // This service and ErrorCode are marked single because their users share one instance; the
    // signals and commands above keep the default.
    registry.Add<RecoverService>("Vek.Core.RecoverService", InjectItemAttribute{.single = true});
    registry.Add<ErrorCode>("Vek.Core.ErrorCode", InjectItemAttribute{.single = true});
}

} // namespace Vek::Core
