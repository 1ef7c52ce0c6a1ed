#pragma once
// The trial's signals. Context signals are one instance per class; the layer buttons'
// signal is one process-wide instance held by TrialEliteSignal.

#include "engine/inject/Signal.h"
#include "items/core/IItemSubSys.h"

#include <memory>
#include <vector>

namespace Vek::Module::CommonUI {
class CommonPlayer;
}

namespace Vek::Module::Trial {

using RankList = std::vector<std::shared_ptr<CommonUI::CommonPlayer>>;

// A sweep's outcome: levels from + 1 to `to`, list n for level from + 1 + n.
struct WipeData {
    int from = 0, to = 0;
    std::vector<std::vector<Inventory::ItemPtr>> items;
};

class TrialRankSignal : public Engine::Signal<RankList> {};
class TrialUpdateRankSignal : public Engine::Signal<RankList> {};
class TrialWipeSignal : public Engine::Signal<WipeData> {};
class TrialReceiveSignal : public Engine::Signal<> {};
class TrialReceiveViewSignal : public Engine::Signal<> {};
class TrialResetSignal : public Engine::Signal<> {};
class TrialResetViewSignal : public Engine::Signal<> {};
class TrialPassSignal : public Engine::Signal<> {};
class TrialNextSignal : public Engine::Signal<> {};
class TrialFailSignal : public Engine::Signal<> {};
class TrialRetrySignal : public Engine::Signal<> {};
class TrialItemListCloseSignal : public Engine::Signal<> {};

struct TrialEliteSignal {
    // Never destroyed: layer buttons may be torn down after the program's statics.
    static inline Engine::Signal<int>& TrialEliteOnClick = *new Engine::Signal<int>();
};

} // namespace Vek::Module::Trial
