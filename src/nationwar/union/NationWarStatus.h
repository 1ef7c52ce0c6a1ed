#pragma once
// The signed-in player's nation-war status as the status word gives it: the ordinary
// war's state, the union war's state, its target country and the two allied countries
// (3, 3 when there is no union). Setters raise their event only on a change.

#include "ui/framework/Hook.h"

#include <array>

namespace Vek::Module::NationWar {

enum class ThousPeopleStage : int { Close = 0, Apply = 1, Ready = 2, Open = 3, End = 4 };

class NationWarStatus {
public:
    static constexpr int kUnionClosed = 100;

    UI::Hook OnStateChange, OnAllyChange;
    std::array<int, 2> allyCountry{3, 3};

    int state() const { return state_; }
    void state(int value);
    int unionState() const { return unionState_; }
    void unionState(int value);
    int targetCountry() const { return targetCountry_; }
    void targetCountry(int value);

private:
    int state_ = 0;
    int unionState_ = kUnionClosed;
    int targetCountry_ = 3;
};

} // namespace Vek::Module::NationWar
