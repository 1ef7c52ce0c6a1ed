#pragma once
// Signals of the main HUD: marks raised by features, the HUD's own process-wide
// signals, the purchase update and the main-hero change of the seal feature.

#include "engine/inject/Signal.h"
#include "hud/MainUIModel.h"

#include <cstdint>
#include <vector>

namespace Vek::Module::MainUI {

class MainUIPanelView;

// Menu id, on or off, mark kind: set or clear one mark on a menu button.
class MenuButtonMarkSignal : public Engine::Signal<std::int32_t, bool, MenuButtonMark> {};

// Raised by the service after a successful stamina purchase.
class BuyStaminaUpdateSignal : public Engine::Signal<> {};

// The player's daily counters (the daily reset and the VIP data change carry them).
class DailyCountersSignal : public Engine::Signal<std::vector<std::uint64_t>> {};

struct MainUISignal {
    static inline Engine::Signal<MainUIPanelView*> mainUIShowSignal; // the HUD took new parameters
    static inline Engine::Signal<> mainUIHideSignal;                 // the HUD's data was reset
    static inline Engine::Signal<> updateMarkCells;                  // a mark changed
    static inline Engine::Signal<> staminaInfoSignal;                // the stamina figures changed
};

} // namespace Vek::Module::MainUI

namespace Vek::Module {
// The seal feature announces a change of the main hero; formation views follow it.
class MainHeroChange : public Engine::Signal<> {};
} // namespace Vek::Module
