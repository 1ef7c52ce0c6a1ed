#pragma once
// Connects the time manager (core) to the network: sends its daily request and
// hands it the server's day updates.

#include "core/TimeManager.h"

namespace Vek::Core {

class PacketManager;

class DailyRequestChannel : public IDailyRequestSender {
public:
    // Registers the day-update handler and becomes the time manager's sender.
    DailyRequestChannel(PacketManager& packets, TimeManager& time);
    ~DailyRequestChannel() override;
    DailyRequestChannel(const DailyRequestChannel&) = delete;
    DailyRequestChannel& operator=(const DailyRequestChannel&) = delete;

    void SendDailyRequest(std::uint32_t dailyTime) override;

private:
    PacketManager& packets_;
    TimeManager& time_;
};

} // namespace Vek::Core
