#pragma once
// The signals the hero watchers follow beyond the hero's own: the account level, the
// roster list, the step-up replies and the special lines' stages. The client plugs
// them at start-up; a watcher whose signal is missing compares once and follows nothing.

#include "engine/inject/Signal.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Vek::Core {
class UserLevelChangeSignal;
class HeroUpstepChangeSignal;
class CarmotHeroStageChangeSignal2;
class DarkHeroStageChangeSignal2;
} // namespace Vek::Core

namespace Vek::Module::Hero {

class HeroListChangeSignal;

// A violet stage of any hero changed (raised by the hero messages): uid, violet stage.
class VioletHeroStageChangeSignal : public Engine::Signal<int, std::uint64_t> {};

struct HeroWatcherSignals {
    static inline std::shared_ptr<Core::UserLevelChangeSignal> userLevel;
    static inline std::shared_ptr<HeroListChangeSignal> heroList;
    static inline std::shared_ptr<Core::HeroUpstepChangeSignal> upstep;
    static inline std::shared_ptr<VioletHeroStageChangeSignal> violet;
    static inline std::shared_ptr<Core::CarmotHeroStageChangeSignal2> carmot;
    static inline std::shared_ptr<Core::DarkHeroStageChangeSignal2> dark;
};

} // namespace Vek::Module::Hero
