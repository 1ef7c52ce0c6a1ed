/*
 * Unpacks the server's packed integers into plain structs by shift and mask. Each reader is
 * stateless and checks no ranges, so a 3-bit colour can come out as 5 to 7.
 */
#include "guild/cart/model/CartWords.h"

namespace Vek::Module::Cart {

// For example, 0x4913 gives colour 3, no bonus, level 1, robbed once, faction 1, not robbed by the
// player, NPC.
CartWord CartWord::Of(std::uint32_t word) {
    return CartWord{.colour = word & 0x7,
                    .bonus = ((word >> 3) & 1) != 0,
                    .level = static_cast<int>((word >> 4) & 0xF),
                    .robbed = (word >> 8) & 0x7,
                    .faction = (word >> 11) & 0x3,
                    .robbedByMe = ((word >> 13) & 1) != 0,
                    .npc = ((word >> 14) & 1) != 0};
}

CounterWord CounterWord::Of(std::uint64_t word) {
    return CounterWord{.leftCart = static_cast<std::uint32_t>(word & 0xF),
                       .leftRob = static_cast<std::uint32_t>((word >> 4) & 0xF),
                       .freeRefresh = static_cast<std::uint32_t>((word >> 8) & 0xF)};
}

ReportWord ReportWord::Of(std::uint64_t word) {
    return ReportWord{.kind = static_cast<std::uint32_t>(word & 0xF),
                      .won = (word & 0x70) == 0,
                      .colour = static_cast<std::uint32_t>((word >> 7) & 0x7),
                      .bonus = ((word >> 10) & 1) != 0,
                      .level = static_cast<int>((word >> 11) & 0xF),
                      .minutes = static_cast<int>(word >> 15)};
}

} // namespace Vek::Module::Cart
