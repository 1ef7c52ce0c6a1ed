#pragma once
// The barracks technology signals: the set was rebuilt or unlocked, one technology
// changed level, and (for the whole run) the research pool started or stopped.

#include "engine/inject/Signal.h"

namespace Vek::Module::BarrackTech {

struct BarrackTechVO;

class BarrackTechInitSignal : public Engine::Signal<> {};
class BarrackTechVOChangeSignal : public Engine::Signal<BarrackTechVO*> {};

struct BarrackTechSignal {
    static inline Engine::Signal<bool> barrackTechBusyChangeSignal;
};

} // namespace Vek::Module::BarrackTech
