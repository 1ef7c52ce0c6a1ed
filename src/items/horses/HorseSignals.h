#pragma once
// The horse module's signals. HorseAwakeSignal holds the farm's and the feature
// windows' six class-wide signals; the others are context signals.

#include "engine/inject/Signal.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vek::Module::Horse {

class HorseItem;

// True after a ridden horse changed its item id.
class HorsePostAlter : public Engine::Signal<bool> {};
class HorseChangeSignal : public Engine::Signal<> {};
class HorseSoulChangeSignal : public Engine::Signal<> {};
class HeroHorseChangeSignal : public Engine::Signal<std::uint32_t> {};
class HeroHorseSoulChangeSignal : public Engine::Signal<std::uint32_t> {};
class UpdateHorseFarmSignal : public Engine::Signal<> {};

class HorseSummonSuccessSignal : public Engine::Signal<> {};
class HorseIdentifySuccessSignal : public Engine::Signal<> {};
// The refined candidate (or none), whether the refine window was open, its
// attributes, and whether the refine failed.
class HorseConciseSignal
    : public Engine::Signal<std::shared_ptr<HorseItem>, bool, std::vector<std::uint32_t>, bool> {};
// True: the refine was kept.
class HorseConciseSaveSignal : public Engine::Signal<bool> {};
// The server refused to keep or discard the refine candidate: it is still pending.
class HorseConciseSaveFailSignal : public Engine::Signal<> {};

// The six class-wide signals the horse feature windows share.
struct HorseAwakeSignal {
    // The awakened horse's uid and its new item id.
    static Engine::Signal<std::uint32_t, std::uint32_t> horseAwakeBackeSignal;
    // Merge type and the merged horse's uid.
    static Engine::Signal<std::uint32_t, std::uint32_t> horseMergeBackeSignal;
    // The merge window's selection state.
    static Engine::Signal<int> horseMergeStateChangeSignal;
    static Engine::Signal<std::shared_ptr<HorseItem>, std::uint32_t> horseLineageSuccessSignal;
    static Engine::Signal<> horseLineageAnimationSignal;
    static Engine::Signal<> HLFreeRefreshSignal;
};

} // namespace Vek::Module::Horse
