#pragma once
// The development game server's hero growth: each user's heroes start at the demo
// list's step levels and slot bits; a step-up moves the hero one step on with its
// slots closed, a growth request opens the slot (the hero-change message that would
// carry it is not served). Unknown heroes and refused opcodes answer result 0.
// Thread-safe.

#include "tools/devserver/game/FrameServer.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace Vek::DevServer {

class HeroGrowthDesk {
public:
    void Refuse(int opcode, bool refused = true);

    std::vector<Reply> Upstep(const std::string& user, const Bytes& body);
    std::vector<Reply> Growup(const std::string& user, const Bytes& body);

private:
    struct Levels {
        std::uint32_t step = 0, grow = 0;
    };
    using State = std::map<std::uint32_t, Levels>; // by hero uid
    State& Of(const std::string& user);

    std::mutex mutex_;
    std::map<std::string, State> states_;
    std::set<int> refused_;
};

} // namespace Vek::DevServer
