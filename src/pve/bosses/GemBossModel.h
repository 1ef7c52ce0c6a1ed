#pragma once
// The gem boss roster as the server sent it: one boss per table row in ascending id
// order, each with its attempts today, its highest difficulty that may be fought and
// whether it is unlocked; and the items of the last reward.

#include "engine/inject/Signal.h"
#include "items/core/IItemSubSys.h"
#include "pve/bosses/BossTables.h"

#include <vector>

namespace Vek::Module::GemBoss {

struct GemBossVO {
    int id = 0;
    // The next boss by id; the last boss holds its own id.
    int nextId = 0;
    int passTimes = 0;
    // Every lower difficulty index is beaten and can be swept.
    int maxDifficulty = 0;
    bool isUnLock = false;
    const GemBossConfig* config = nullptr;
};

struct GemBossModel {
    static constexpr int MAX_PASS_TIMES = 1;
    static constexpr int FIRST_DIFFICULTY_COUNT = 3;
    static constexpr int FIGHT = 0, WIPE = 1, GET_ALL = 2;

    std::vector<GemBossVO> vos;
    std::vector<Inventory::ItemPtr> itemlist;
};

// Never destroyed: windows that listen may be torn down after the program's statics.
struct GemBossSignal {
    static inline Engine::Signal<>& gemBossInitSignal = *new Engine::Signal<>();
    static inline Engine::Signal<GemBossVO*>& gemBossPassSignal = *new Engine::Signal<GemBossVO*>();
    static inline Engine::Signal<GemBossVO*>& gemBossUnLockSignal = *new Engine::Signal<GemBossVO*>();
    static inline Engine::Signal<>& fightCountChange = *new Engine::Signal<>();
};

} // namespace Vek::Module::GemBoss
