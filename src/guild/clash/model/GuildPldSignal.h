#pragma once
// The guild clash's signals, one instance each for the whole run: the service raises
// them and the clash windows follow them.

#include "engine/inject/Signal.h"
#include "guild/clash/model/GuildPldRecords.h"

#include <vector>

namespace Vek::Module::GuildPlunder {

struct GuildPldSignal {
    static inline Engine::Signal<> statusSignal;
    static inline Engine::Signal<> bossInfoSignal;
    static inline Engine::Signal<> BossAttackEndSignal;
    // The server refused a boss attack: no battle follows.
    static inline Engine::Signal<> BossAttackRefused;
    static inline Engine::Signal<int> deployClick;
    static inline Engine::Signal<const GPReadyCartVO&> deployUpdate;
    static inline Engine::Signal<> readyUpdate;
    static inline Engine::Signal<> freshAllCart;
    static inline Engine::Signal<> ReportChange;
    static inline Engine::Signal<> ReportRedPoint;
    static inline Engine::Signal<const std::vector<int>&> GetRewardSignal;
    static inline Engine::Signal<> ResPointSignal;
    static inline Engine::Signal<const GuildPldCartVO&> robSignal;
};

} // namespace Vek::Module::GuildPlunder
