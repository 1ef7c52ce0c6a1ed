#pragma once
// The sign-in window's signals: redraw after the daily data, and the rewards of an
// accepted sign-in or cumulative claim (packed item words, keys of item instances).

#include "engine/inject/Signal.h"

#include <cstdint>
#include <vector>

namespace Vek::Module::Activity {

struct RegisterSignal {
    static inline Engine::Signal<> registerPassDay;
    static inline Engine::Signal<std::vector<std::uint64_t>, std::vector<std::uint32_t>> registerCheck;
    static inline Engine::Signal<std::vector<std::uint64_t>, std::vector<std::uint32_t>> getAddUpAward;
};

} // namespace Vek::Module::Activity
