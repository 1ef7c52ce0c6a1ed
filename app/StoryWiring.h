#pragma once
// Plugs the story formation window into the client: the squad request goes through the
// packet manager.

namespace Vek::Core {
class PacketManager;
}

namespace Vek::App {

void PlugStoryFormation(Core::PacketManager* packets);

} // namespace Vek::App
