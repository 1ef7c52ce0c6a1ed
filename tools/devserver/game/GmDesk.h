#pragma once
// The game-master commands the client sends: each one is recorded; "passday" moves the
// server's day on, so the next daily request is answered with a new day, and
// "notopen <message> <menu>" has the server refuse that menu's feature as not open.
// Not thread-safe on its own: the game server calls it under its login lock.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vek::DevServer {

class GmDesk {
public:
    static constexpr std::uint32_t kDaySeconds = 86400;

    struct NotOpenNotice {
        std::uint32_t msgId = 0;
        std::uint32_t system = 0;
    };

    // Records the command; answers the not-open notice a "notopen" command asks for.
    std::optional<NotOpenNotice> Command(const std::string& content);
    const std::vector<std::string>& Commands() const { return commands_; }
    // The daily time to answer: the clock moved on by one day per "passday".
    std::uint32_t DailyTime(std::uint32_t now) const { return now + passedDays_ * kDaySeconds; }

private:
    std::vector<std::string> commands_;
    std::uint32_t passedDays_ = 0;
};

} // namespace Vek::DevServer
