/*
 * Ties the time manager's daily request to the packet layer for the lifetime of the object: the
 * constructor hooks up both directions and the destructor undoes both, so the packet manager and
 * the time manager must outlive it.
 */
#include "net/DailyRequestChannel.h"

#include "net/PacketManager.h"
#include "proto/C_Player_DailyReq_0x29.h"
#include "proto/S_Player_DailyUpdate_0x29.h"

namespace Vek::Core {

DailyRequestChannel::DailyRequestChannel(PacketManager& packets, TimeManager& time)
    : packets_(packets), time_(time) {
    packets_.AddCallback<PB::S_Player_DailyUpdate_0x29>(
        this, [this](const PB::S_Player_DailyUpdate_0x29& update) {
            time_.OnDailyUpdate(update.dailyTime, update.data);
        });
    time_.SetDailyRequestSender(this);
}

DailyRequestChannel::~DailyRequestChannel() {
    packets_.RemoveCallback<PB::S_Player_DailyUpdate_0x29>(this);
    time_.SetDailyRequestSender(nullptr);
}

// The answer does not come back through this call but through the callback registered in the
// constructor.
void DailyRequestChannel::SendDailyRequest(std::uint32_t dailyTime) {
    PB::C_Player_DailyReq_0x29 request;
    request.dailyTime = dailyTime;
    // Infinite: kept by the clear of a reconnect and sent again afterwards.
    packets_.Session().Proto(request).Wait({0x29}).Infi().Exec();
}

} // namespace Vek::Core
