#pragma once
// The demo lord's hero book as it starts: five fighting heroes over the three range
// types, all of potential 150 and up, idle ones (a second Tor to bind to Liang's
// bond, and Rin's red-quality twin holding two treasures) and one that left the team.
// Each carries its three demo accessory records.

#include "tools/devserver/game/FrameServer.h"

#include <cstdint>
#include <vector>

namespace Vek::DevServer {

struct DemoHero {
    std::uint32_t id, uid, state, stepLevel, growLevel;
    // Treasure ids and the packed treasure level word (rune id low, level high).
    std::vector<std::uint32_t> preciousIds = {};
    std::uint32_t preciousLevel = 0;
    // The red-hero training word (state bits 0-3, activated stars above), 0 for none.
    std::uint32_t train = 0;
};

const std::vector<DemoHero>& DemoHeroList();

} // namespace Vek::DevServer
