#pragma once
// The demo lord's heroes, sent with the hero-info message at every login: five
// fighting heroes over the three range types, three idle ones and one that left
// the team. Each carries its three demo accessory records.

#include "tools/devserver/game/FrameServer.h"

namespace Vek::DevServer {

struct DemoHero {
    std::uint32_t id, uid, state, stepLevel, growLevel;
};

const std::vector<DemoHero>& DemoHeroList();
Reply DemoHeroInfo();

} // namespace Vek::DevServer
