#pragma once
// The campaign's signals. Context signals are one instance per class; the three of
// DungeonSignal are class-level members, created once. The level-pass signal is the
// home city's, the deferred chapter-pass signal the guide's: both follow the campaign.

#include "engine/inject/Signal.h"
#include "guide/newbie/GuideSignals.h"
#include "items/core/IItemSubSys.h"
#include "player/city/ImperialCitySignals.h"
#include "pve/campaign/DungeonModel.h"

#include <cstdint>
#include <vector>

namespace Vek::Module::Dungeon {

using DungeonLevelPassSignal = ImperialCity::DungeonLevelPassSignal;
using DungeonChapterPassDeferSignal = Core::DungeonChapterPassDeferSignal;

class DungeonChapterUpdateSignal : public Engine::Signal<> {};
// Chapter and grade of the passed level.
class DungeonChapterPassSignal : public Engine::Signal<int, int> {};
// The stars a pass result gained.
class DungeonStarCountChangeSignal : public Engine::Signal<int> {};
class DungeonWipeResultSignal : public Engine::Signal<> {};
class DungeonBuySignal : public Engine::Signal<> {};
class DungeonRewardResultSginal : public Engine::Signal<std::vector<Inventory::ItemPtr>> {};
class DungeonLevelUpdateSignal : public Engine::Signal<> {};
class DungeonWipeCellTweenFinishSignal : public Engine::Signal<> {};

struct DungeonSignal {
    static inline Engine::Signal<> dungeonScenariosStateChange;
    // Item ids by round, counts by round.
    static inline Engine::Signal<Rounds, Rounds> dungeonComWipeResult;
    static inline Engine::Signal<> dungeonComWipeCell;
};

} // namespace Vek::Module::Dungeon
