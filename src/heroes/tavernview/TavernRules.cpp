/*
 * Works out the tavern's balances, button places and texts from plain arguments, keeping no state.
 */
#include "heroes/tavernview/TavernRules.h"

#include "heroes/window/HeroViewKit.h"

#include <cstdio>

namespace Vek::Module::Hero {

// A negative result is the shortfall: 100 held against a price of 280 gives -180.
std::int64_t CheckCurrency(std::int64_t balance, std::int64_t cost) { return balance - cost; }

CommonButtons CommonButtonsOf(int accountLevel, std::int64_t tokens) {
    const bool showAuto = accountLevel >= kAutoLevel && tokens > 0;
    return {.showAuto = showAuto,
            .one = showAuto ? Engine::Vector3{-83.f, -194.f, 0.f} : Engine::Vector3{0.f, -194.f, 0.f},
            .autoAt = {83.f, -194.f, 0.f}};
}

std::string SpecialNotice(int num, int count) {
    // The zero count is tested first, so it wins whatever `num` is.
    if (count == 0) return Text(kNoGoldText);
    if (num <= 1) return Text(kSpecialNextText);
    // With `num` 5 the number shown is 4.
    return Text(kSpecialBeforeText) + std::to_string(num - 1) + Text(kSpecialAfterText);
}

std::string Clock(int seconds) {
    seconds = seconds < 0 ? 0 : seconds; // one late tick may carry the countdown past 0
    // 3661 seconds become "01:01:01".
    const int hours = seconds / 3600, minutes = seconds % 3600 / 60, rest = seconds % 60;
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", hours, minutes, rest);
    return text;
}

} // namespace Vek::Module::Hero
