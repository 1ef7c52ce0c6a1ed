#pragma once
// The second-password lock as the client sees it: the state the server last reported,
// whether a password exists, and a running forced removal with its display dates.

#include "engine/inject/Signal.h"

#include <cstdint>
#include <string>

namespace Vek::Module::LordInfo::LockSet {

enum class LockState { NUll = 0, LOCK = 1, UNLOCK = 2, LOCKING = 3 };

class LockModel {
public:
    LockState state = LockState::NUll;
    bool isNeedPassword = false;
    // Seconds left until the forced removal takes effect, as last received; 0 for none.
    std::uint32_t acceptServerTime = 0;
    // The engine's real time since start-up (whole seconds) when that was received.
    std::uint32_t acceptTimeStamp = 0;
    std::string applyTime;
    std::string applyEndTime;
    std::uint32_t lockKey = 0;

    void Reset();
};

// The lock's notices to its page and panels.
struct LockEvent {
    static inline Engine::Signal<> LockCancelRequestBack;
    static inline Engine::Signal<> LockBack;
    static inline Engine::Signal<> LockEndTime;
    static inline Engine::Signal<> LockCloseSecondPanel;
};

} // namespace Vek::Module::LordInfo::LockSet
