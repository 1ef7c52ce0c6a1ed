#pragma once
// The guild war's signals, one instance each for the whole run: the service raises
// them and the map, its camps and the war windows follow them.

#include "engine/inject/Signal.h"

namespace Vek::Module::GuildWar {

struct GWSignal {
    static inline Engine::Signal<int> stateSignal;
    static inline Engine::Signal<> enterSignal;
    static inline Engine::Signal<int> deploySignal;
    static inline Engine::Signal<int> changeSignal;
    static inline Engine::Signal<int> getRewardSignal;
    static inline Engine::Signal<> redPointSignal;
    static inline Engine::Signal<> depolyAnmSignal;
    static inline Engine::Signal<> countSignal;
    static inline Engine::Signal<int, bool> cardClick;
    static inline Engine::Signal<int, int> buildSignal;
    static inline Engine::Signal<int> otherBuildSignal;
    static inline Engine::Signal<> honorChangeSignal;
    // The first argument is always true; the second tells whether this client set it.
    static inline Engine::Signal<bool, bool> noticeSignal;
    // True after a camp buff message (the raid paths must be searched again).
    static inline Engine::Signal<bool> buffSignal;
    static inline Engine::Signal<int> cardBuy;
    static inline Engine::Signal<> replaySignal;
    static inline Engine::Signal<int> praiseSignal;
    static inline Engine::Signal<int> challengeSignal;
};

} // namespace Vek::Module::GuildWar
