#include "net/NetInjectables.h"

#include "core/InjectItemAttribute.h"
#include "core/TimeManager.h"
#include "engine/inject/TypeRegistry.h"
#include "net/PacketManager.h"
#include "net/SocketManager.h"
#include "net/SocketStatusChangeSignal.h"

namespace Vek::Core {

void RegisterNetInjectables(Engine::TypeRegistry& registry) {
    registry.AddExisting<SocketManager>("Vek.Core.SocketManager", &SocketManager::Instance,
                                        InjectItemAttribute{.single = true});
    registry.AddExisting<PacketManager>("Vek.Core.PacketManager", &PacketManager::Instance,
                                        InjectItemAttribute{.single = true});
    registry.Add<SocketStatusChangeSignal>("Vek.Core.SocketStatusChangeSignal");
    // The time manager lives in the core but is bound with the network's services,
    // which it needs for its daily request.
    registry.AddExisting<TimeManager>("Vek.Core.TimeManager", &TimeManager::Instance,
                                      InjectItemAttribute{.single = true});
}

} // namespace Vek::Core
