#pragma once
// The equipment boss as the server sent it (highest passed level, tries used today), the
// level the window has selected and the kind of its last request, and the items of the
// last result.

#include "engine/inject/Signal.h"
#include "items/core/IItemSubSys.h"

#include <vector>

namespace Vek::Module::EquipBoss {

struct EquipBossModel {
    static constexpr int FIGHT = 0, WIPE = 1;

    int maxPassLevelId = 0;
    int usedCount = 0;
    // 0 while the window is closed: results are applied only for the selected level.
    int currentSelectLevelId = 0;
    int currentFightType = FIGHT;
    std::vector<Inventory::ItemPtr> rewardItems;
};

// Never destroyed: windows that listen may be torn down after the program's statics.
struct EquipBossSignal {
    static inline Engine::Signal<>& equipBossInitSignal = *new Engine::Signal<>();
    static inline Engine::Signal<bool>& equipBossCanFightSignal = *new Engine::Signal<bool>();
    static inline Engine::Signal<bool>& equipBossFightResultSignal = *new Engine::Signal<bool>();
    static inline Engine::Signal<>& currentBossChange = *new Engine::Signal<>();
    static inline Engine::Signal<>& equipBossLeftCountChangeSignal = *new Engine::Signal<>();
};

} // namespace Vek::Module::EquipBoss
