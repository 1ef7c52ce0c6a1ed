/*
 * Holds the layout arithmetic that needs more than one expression, as pure functions of their
 * arguments.
 */
#include "battle/screen/BattleHudLayout.h"

#include <algorithm>
#include <cmath>

namespace Vek::Module::Battle {

// One and two heads have widths and caps of their own; from three on they grow evenly, for example
// 540 and ±258 for four.
HeadDecoration BattleHudLayout::Decoration(int n) {
    HeadDecoration decoration;
    decoration.lineWidth = 126 * n;
    if (n == 1) {
        decoration.backgroundWidth = 170;
        decoration.leftCapX = -71;
        decoration.rightCapX = 71;
    } else if (n == 2) {
        decoration.backgroundWidth = 280;
        decoration.leftCapX = -126;
        decoration.rightCapX = 126;
    } else {
        decoration.backgroundWidth = 130 * n + 20;
        decoration.leftCapX = 6 - 66 * n;
        decoration.rightCapX = 66 * n - 6;
    }
    return decoration;
}

int BattleHudLayout::StarCount(int level) { return std::clamp(level, 0, 3); }

// Levels 1, 2 and 3 give 17, 8 and -1; higher levels show three stars too and stay at -1.
int BattleHudLayout::FirstStarX(int level) { return level >= 3 ? -1 : (52 - 18 * level) / 2; }

// The negated test also catches a NaN maximum. The result is not capped: 150 of 100 gives 1.5.
float BattleHudLayout::Fill(double value, double max) {
    if (!(max > 0.0) || std::isnan(value)) return 0.0f;
    return static_cast<float>(value / max);
}

} // namespace Vek::Module::Battle
