#pragma once
// The treasure signals, one shared set for the service and the treasure windows
// (global, not injected).
//
//   PreciousSignal::Get().forgeSignal.AddListener([](int uid, int id) { ... });

#include "engine/inject/Signal.h"

namespace Vek::Module {

struct PreciousSignal {
    static PreciousSignal& Get() {
        static PreciousSignal signals;
        return signals;
    }

    Engine::Signal<> selectSignal;
    // Hero uid, treasure id, the forge positions that changed (old status XOR new).
    Engine::Signal<int, int, unsigned> putSignal;
    Engine::Signal<int, int> forgeSignal;
    // Hero uid, treasure id, new level.
    Engine::Signal<int, int, int> upgradeSignal;
    // Hero uid, treasure id, new rune id.
    Engine::Signal<int, int, int> runedSignal;
    Engine::Signal<> recastSignal;
    Engine::Signal<> levelUpSignal;
    Engine::Signal<int> listSelectSignal;
    Engine::Signal<int> floorSelectSignal;
};

} // namespace Vek::Module
