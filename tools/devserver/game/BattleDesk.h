#pragma once
// The development game server's side of battles, per user: a reported end is answered
// with the server's end of the same battle number, and the result is kept for the
// tests to read. Thread-safe.

#include "tools/devserver/game/FrameServer.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Vek::DevServer {

struct BattleEnd {
    std::uint32_t battleNum = 0;
    std::uint32_t result = 0;
};

class BattleDesk {
public:
    std::vector<Reply> End(const std::string& user, const Bytes& body);
    // The last end the user reported.
    std::optional<BattleEnd> LastEnd(const std::string& user) const;

private:
    mutable std::mutex mutex_;
    std::map<std::string, BattleEnd> ends_;
};

} // namespace Vek::DevServer
