#pragma once
// The development server's home city: two workers, a palace, a barrack, a tavern,
// a forge, the stud farm that leads to the farmland, and two dwellings, the first
// with goods waiting. Upgrades, collections
// and instant upgrades change this state, so a later structure list agrees with
// what the client counted.

#include "tools/devserver/game/FarmFields.h"
#include "tools/devserver/game/FrameServer.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

namespace Vek::DevServer {

class HomeCity {
public:
    HomeCity();

    // The structure list, the anniversary information and the farm state a login gets.
    std::vector<Reply> LoginReplies(std::uint32_t now);
    // Answers of 0x152 (upgrade), 0x153 (collect) and 0x154 (instant upgrade).
    Reply UpLevel(std::uint32_t id, std::uint32_t now);
    Reply Collect(std::uint32_t id, std::uint32_t now);
    Reply InstantUpLevel(std::uint32_t id);
    FarmFields& Farm() { return farm_; }

private:
    struct Structure {
        std::uint32_t level = 1;
        std::uint32_t buildEnd = 0; // server time the running build ends; 0 none
        std::uint32_t costTm = 0;
        std::uint32_t currNum = 0;
        std::uint32_t producedAt = 0; // server time costTm was last brought up to date
        bool produces = false;
    };
    void Settle(Structure& structure, std::uint32_t now);

    std::mutex mutex_;
    std::map<std::uint32_t, Structure> structures_;
    FarmFields farm_;
};

} // namespace Vek::DevServer
