#pragma once
// Plugs the story formation window into the client: the scripts' table through the Lua
// signal bridge, and the squad request through the packet manager.

namespace Vek::Core {
class PacketManager;
}

namespace Vek::App {

void PlugStoryFormation(Core::PacketManager* packets);

} // namespace Vek::App
