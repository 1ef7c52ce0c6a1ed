/*
 * Builds the farm's four requests and sends them to the server. The public functions fill one
 * protobuf message each and hand it to Send, which queues it on the packet session and names the
 * reply to wait for. Nothing here changes the farm or reads the reply.
 */
#include "player/farmview/FarmRequests.h"

#include "core/Debugger.h"
#include "net/PacketManager.h"
#include "proto/C_Minion_FarmHarvest_0x53C.h"
#include "proto/C_Minion_FarmLevelup_0x53D.h"
#include "proto/C_Minion_FarmPlantAll_0x53E.h"
#include "proto/C_Minion_FarmPlant_0x53B.h"

namespace Vek::Module::Farmland {
namespace {

void Send(Core::PacketManager* packets, const Core::PB::Message& request, int reply) {
    if (!packets) {
        Core::Debugger::LogError("farm: no packet manager, the request is not sent");
        return;
    }
    // The reply carries the same number as the request, so a sender must pass the number that
    // stands in its own message's name.
    packets->Session().Proto(request).Wait({reply}).Exec();
}

} // namespace

void SendHarvest(Core::PacketManager* packets, std::int32_t farmid, bool immediate) {
    Core::PB::C_Minion_FarmHarvest_0x53C request;
    // The field is unsigned: an id of -1 would go out as 4294967295, so callers pass ids from 0
    // up.
    request.farmid = static_cast<std::uint32_t>(farmid);
    request.immediate = immediate;
    Send(packets, request, 0x53C);
}

void SendPlant(Core::PacketManager* packets, std::int32_t farmid, std::int32_t cropKey) {
    Core::PB::C_Minion_FarmPlant_0x53B request;
    request.farmid = static_cast<std::uint32_t>(farmid);
    request.type = static_cast<std::uint32_t>(cropKey);
    Send(packets, request, 0x53B);
}

void SendPlantAll(Core::PacketManager* packets, std::int32_t cropKey, std::int32_t count) {
    Core::PB::C_Minion_FarmPlantAll_0x53E request;
    request.type = static_cast<std::uint32_t>(cropKey);
    request.count = static_cast<std::uint32_t>(count);
    Send(packets, request, 0x53E);
}

void SendLevelUp(Core::PacketManager* packets, std::int32_t farmid) {
    Core::PB::C_Minion_FarmLevelup_0x53D request;
    request.farmid = static_cast<std::uint32_t>(farmid);
    Send(packets, request, 0x53D);
}

} // namespace Vek::Module::Farmland
