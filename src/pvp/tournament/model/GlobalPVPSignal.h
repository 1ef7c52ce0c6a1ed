#pragma once
// The tournament's signals: one static set, reached through the class by the service that
// raises them and by the windows, which listen while they are shown.

#include "engine/inject/Signal.h"

#include <cstdint>

namespace Vek::Module::NationWar {

struct GlobalPVPSignal {
    static inline Engine::Signal<> globalPVPStageChangeSignal;
    static inline Engine::Signal<> supportPlayerChangeSignal;
    static inline Engine::Signal<std::uint32_t> globalPVPBattleResultSignal;
    static inline Engine::Signal<> stage1InfoChangeSignal;
    static inline Engine::Signal<> stage1OpponentChangeSignal;
    static inline Engine::Signal<> stage1VassalListChangeSignal;
    static inline Engine::Signal<> stage1KingListChangeSignal;
    static inline Engine::Signal<> stage1NewReplayChangeSignal;
    static inline Engine::Signal<> stage1ReplayListChangeSignal;
    static inline Engine::Signal<> stage1RankDwonChangeSignal;
    static inline Engine::Signal<> stage1BuyCountChangeSignal;
    static inline Engine::Signal<> stage2InfoChangeSignal;
    static inline Engine::Signal<std::int32_t, std::int32_t> stage2RankChangeSignal;
    static inline Engine::Signal<> stage2BuyCountChangeSignal;
    static inline Engine::Signal<> stage3InfoChangeSignal;
};

} // namespace Vek::Module::NationWar
