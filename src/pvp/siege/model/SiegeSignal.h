#pragma once
// The siege's signals, one instance of each for the process: the service raises them and
// the siege windows listen while they are shown.

#include "engine/inject/Signal.h"

namespace Vek::Module::NationWar {

struct SiegeSignal {
    static inline Engine::Signal<> enterSignal, searchSignal, occupySignal, openTipSignal;
    static inline Engine::Signal<int> ChangeInformSignal;
    static inline Engine::Signal<int, int> robSignal; // amount, item id
    static inline Engine::Signal<> replaySignal, inviteSignal, inviteRedSignal, guildShowSignal,
        collectSignal, hideBubbleSignal, siegeRedChange;
};

} // namespace Vek::Module::NationWar
