#pragma once
// The tavern's rules that need no scene: the balance left after a price (in 64 bits, so a
// large balance never reads as a shortfall), where the common buttons stand, the special
// notice, the countdown text, the rules tip's layout.

#include "engine/scene/Vector.h"

#include <cstdint>
#include <string>

namespace Vek::Module::Hero {

std::int64_t CheckCurrency(std::int64_t balance, std::int64_t cost);

struct CommonButtons {
    bool showAuto = false;
    Engine::Vector3 one{}, autoAt{};
};
inline constexpr int kAutoLevel = 100;
// The auto recruit needs level 100 and at least one token; the single button then moves left.
CommonButtons CommonButtonsOf(int accountLevel, std::int64_t tokens);

inline constexpr int kNoGoldText = 828, kSpecialNextText = 829, kSpecialBeforeText = 830,
                     kSpecialAfterText = 831;
// What the notice says after `count` gold recruits with `num` left to the special one.
std::string SpecialNotice(int num, int count);

// Seconds as "hh:mm:ss".
std::string Clock(int seconds);

struct TipLayout {
    static constexpr float kBase = 75.f, kLine = 30.f, kEnd = 10.f, kX = -193.f, kTopY = 5.f, kStep = 35.f;
    static float BackHeight(int lines) { return kBase + kLine * static_cast<float>(lines) + kEnd; }
    static Engine::Vector3 LineAt(int k) { return {kX, kTopY - kStep * static_cast<float>(k), 0.f}; }
};

} // namespace Vek::Module::Hero
