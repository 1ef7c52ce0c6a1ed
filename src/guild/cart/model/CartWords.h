#pragma once
// The packed words of the escort carts as the server sends them: the cart word of a
// listed cart (and the colour word of the own cart), the counter word of the day and
// the report word of a cart fight. Bit 0 is the lowest.

#include <cstdint>

namespace Vek::Module::Cart {

// A cart word: bits 0-2 colour, 3 bonus, 4-7 reward level, 8-10 times robbed, 11-12
// faction, 13 robbed by the player, 14 NPC cart. The own cart's word uses bits 0-7 only.
struct CartWord {
    std::uint32_t colour = 0;
    bool bonus = false;
    int level = 0;
    std::uint32_t robbed = 0;
    std::uint32_t faction = 0;
    bool robbedByMe = false;
    bool npc = false;

    static CartWord Of(std::uint32_t word);
};

// The counter word: bits 0-3 carts left to send, 4-7 robs left, 8-11 free refreshes left.
struct CounterWord {
    std::uint32_t leftCart = 0, leftRob = 0, freeRefresh = 0;

    static CounterWord Of(std::uint64_t word);
};

// A report's word (params1 of the report's player): bits 0-3 the kind (1 the player
// robbed, 2 the player was robbed), 4-6 zero when the player won, 7-9 the cart colour,
// 10 the bonus, 11-14 the reward level, 15 and up the report's age in minutes.
struct ReportWord {
    std::uint32_t kind = 0;
    bool won = false;
    std::uint32_t colour = 0;
    bool bonus = false;
    int level = 0;
    int minutes = 0;

    static ReportWord Of(std::uint64_t word);
};

} // namespace Vek::Module::Cart
