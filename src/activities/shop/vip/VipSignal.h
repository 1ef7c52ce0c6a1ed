#pragma once
// Class-wide signals of the top-up and VIP state. The top-up result signal is the
// platform layer's own: its pay callbacks raise it, and the wiring points this at it.

#include "core/Hook.h"
#include "engine/inject/Signal.h"
#include "platform/PlatformTopup.h"

namespace Vek::Module::Vip {

struct VipSignal {
    // true after a copy from the account record, false after a local result.
    static inline Engine::Signal<bool> topupUpdateSignal;
    static inline Engine::Signal<int> getVipGiftResult;
    static inline Engine::Signal<Core::TopupData*> topupRequestSignal;
    static inline Core::Hook<Core::TopupResultSignal*> topupResultSignal{"VipSignal.topupResultSignal"};
    static inline Engine::Signal<> unlockGAchievement;
    static inline Engine::Signal<> unlockAndOpenGAchievement;
    // true asks the VIP window to play the cycle-complete effect.
    static inline Engine::Signal<bool> vipPlusRefreshState;
};

} // namespace Vek::Module::Vip
