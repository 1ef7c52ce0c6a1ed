/*
 * Defines the static signals of HorseAwakeSignal once for the whole program, so that senders and
 * listeners share the same objects without an injector.
 */
#include "items/horses/HorseSignals.h"

namespace Vek::Module::Horse {

Engine::Signal<std::uint32_t, std::uint32_t> HorseAwakeSignal::horseAwakeBackeSignal;
Engine::Signal<std::uint32_t, std::uint32_t> HorseAwakeSignal::horseMergeBackeSignal;
Engine::Signal<int> HorseAwakeSignal::horseMergeStateChangeSignal;
Engine::Signal<std::shared_ptr<HorseItem>, std::uint32_t> HorseAwakeSignal::horseLineageSuccessSignal;
Engine::Signal<> HorseAwakeSignal::horseLineageAnimationSignal;
Engine::Signal<> HorseAwakeSignal::HLFreeRefreshSignal;

} // namespace Vek::Module::Horse
