#pragma once
// Ports onto the services this build has: the platform manager, the asset manager
// with the root's sound player, and the socket and packet managers. The program plugs
// them into the flow's services once those components exist; a null component leaves
// its slot neutral (without a sound player the asset list starts no music).

namespace Vek::Core {

struct FlowServices;
class PlatformManager;
class AssetManager;
class SocketManager;
class PacketManager;
class IPreferences;
class AudioClipManager;

void PlugBuiltServices(FlowServices& services, PlatformManager* platform, AssetManager* assets,
                       AudioClipManager* sound, SocketManager* sockets, PacketManager* packets,
                       IPreferences* prefs);

} // namespace Vek::Core
