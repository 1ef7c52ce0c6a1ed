#pragma once
// Ports onto the services this build has: the platform manager, the asset manager
// and the socket and packet managers. The program plugs them into the flow's
// services once those components exist; a null component leaves its slot neutral.

namespace Vek::Core {

struct FlowServices;
class PlatformManager;
class AssetManager;
class SocketManager;
class PacketManager;
class IPreferences;

void PlugBuiltServices(FlowServices& services, PlatformManager* platform, AssetManager* assets,
                       SocketManager* sockets, PacketManager* packets, IPreferences* prefs);

} // namespace Vek::Core
