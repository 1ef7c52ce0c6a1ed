#pragma once
// The farm's requests, each waiting for its own reply, which the farm model applies.

#include <cstdint>

namespace Vek::Core {
class PacketManager;
}

namespace Vek::Module::Farmland {

void SendHarvest(Core::PacketManager* packets, std::int32_t farmid, bool immediate);
void SendPlant(Core::PacketManager* packets, std::int32_t farmid, std::int32_t cropKey);
void SendPlantAll(Core::PacketManager* packets, std::int32_t cropKey, std::int32_t count);
void SendLevelUp(Core::PacketManager* packets, std::int32_t farmid);

} // namespace Vek::Module::Farmland
