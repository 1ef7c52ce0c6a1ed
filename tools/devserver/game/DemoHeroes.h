#pragma once
// The demo lord's hero book as it starts: five fighting heroes over the three range
// types, all of potential 150 and up, idle ones (a second Tor to bind to Liang's
// bond, and Rin's red-quality twin holding two treasures) and one that left the team.
// Of the two red heroes Yun has forged a treasure whose sixth rune waits, and Kai holds none.
// Each carries its three demo accessory records. Tor is a legend whose equipment is
// unsealed, in its first refine step with one element full; the idle Tor waits to activate
// his legend.

#include "tools/devserver/game/FrameServer.h"

#include <cstdint>
#include <vector>

namespace Vek::DevServer {

// A hero's legend words as the hero records carry them: the quest word (step 255 is a
// legend), forge level, equipment step, quench word (refine step << 6 | quench level)
// and element word (levels in four bits each from bit 0).
struct DemoLegend {
    std::uint32_t quest = 0, level = 0, step = 0, quench = 0, elements = 0;
};

struct DemoHero {
    std::uint32_t id, uid, state, stepLevel, growLevel;
    // Treasure ids and the packed treasure level word (rune id low, level high).
    std::vector<std::uint32_t> preciousIds = {};
    std::uint32_t preciousLevel = 0;
    // The red-hero training word (state bits 0-3, activated stars above), 0 for none.
    std::uint32_t train = 0;
    DemoLegend legend = {};
};

const std::vector<DemoHero>& DemoHeroList();
// The demo start of a hero's legend words; all 0 for a uid not in the list.
DemoLegend DemoLegendOf(std::uint32_t uid);

} // namespace Vek::DevServer
