#pragma once
// The nation war's callback hub: one set per world object (map touches, loading, calls,
// rushes, moves), and the process-wide ones. The union-war service raises the four
// thousand-people callbacks after an apply, a cheer, a generals list and a morale update;
// the thousand-people windows add their handlers when they start and remove them when
// they are destroyed.

#include "ui/framework/Hook.h"

namespace Vek::Module::NationWar {

class NationWarCity;

struct NationWarSignals {
    UI::Hook onLoadFromServerFinished, onLoadingFinished, onCityCallChanged, onPlayerCanRushChanged,
        OnMapClick;
    UI::Multicast<NationWarCity*> onMoveToCity;
    // The charge and retreat replies: result code, city id.
    UI::Multicast<int, int> onPlayerRushResponse, onPlayerRetreateResponse;
    // Shared by every world: raised when the treasure boxes or an envoy's city change.
    static UI::Hook& onAppearTreasure();
    static UI::Hook& onCartCityChanged();

    static inline UI::Hook onThpApply;
    static inline UI::Hook onThpCheer;
    static inline UI::Hook onThpGeneral;
    static inline UI::Hook onThpMorale;
};

} // namespace Vek::Module::NationWar
