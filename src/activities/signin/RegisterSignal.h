#pragma once
// The sign-in window's signals: redraw after the daily data, and the rewards of an
// accepted sign-in or cumulative claim (packed item words, keys of item instances).

#include "engine/inject/Signal.h"

#include <cstdint>
#include <vector>

namespace Vek::Module::Activity {

// The signals are never destroyed: services and windows that listen may be torn down
// after the program's statics.
struct RegisterSignal {
    static inline Engine::Signal<>& registerPassDay = *new Engine::Signal<>();
    static inline Engine::Signal<std::vector<std::uint64_t>, std::vector<std::uint32_t>>& registerCheck =
        *new Engine::Signal<std::vector<std::uint64_t>, std::vector<std::uint32_t>>();
    static inline Engine::Signal<std::vector<std::uint64_t>, std::vector<std::uint32_t>>& getAddUpAward =
        *new Engine::Signal<std::vector<std::uint64_t>, std::vector<std::uint32_t>>();
};

} // namespace Vek::Module::Activity
