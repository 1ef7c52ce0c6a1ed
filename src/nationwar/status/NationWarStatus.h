#pragma once
// The signed-in player's nation-war status as the status word gives it: the ordinary
// war's state, the union war's state, its target country and the two allied countries
// (3, 3 when there is no union), and the count-down to the war's opening. One record
// lives in the user data for the whole run; setters raise their event only on a change.

#include "ui/framework/Hook.h"

#include <array>

namespace Vek::Module::NationWar {

enum class ThousPeopleStage : int { Close = 0, Apply = 1, Ready = 2, Open = 3, End = 4 };

class NationWarStatus {
public:
    // Ordinary war: Closed 0, Waiting 1, Opened 2, End 3.
    static constexpr int kClosed = 0;
    // Union war: Waiting 4, Opening 5, End 6; closed is 100, not 7.
    static constexpr int kUnionClosed = 100;
    // No union target.
    static constexpr int kNoTarget = 4;

    UI::Hook OnStateChange, OnUnionStateChange, OnAllyChange;
    std::array<int, 2> allyCountry{3, 3};
    // Engine real time when `openCd` was last set.
    double openTimeStamp = 0;

    int state() const { return state_; }
    void state(int value);
    int UnionStatus() const { return unionState_; }
    void UnionStatus(int value);
    int targetCountry() const { return targetCountry_; }
    void targetCountry(int value);
    // Seconds until the war opens: the value set minus the real time elapsed since; it
    // goes negative once passed, and readers clamp it.
    double openCd() const;
    void openCd(double seconds);

    // Back to the initial values at log-out: the two states through their setters (state
    // first), the allies, target and count-down without events.
    void Clear();

private:
    int state_ = kClosed;
    int unionState_ = kUnionClosed;
    int targetCountry_ = kNoTarget;
    double openCd_ = 0;
};

} // namespace Vek::Module::NationWar
