#pragma once
// What the opponent tip's attack button does, decided from the arena state in a fixed
// order: challenges closed, cool-down, a final's top-3 holder out of reach above rank
// 20, a challenge when one is left, else the purchase limit or the offer to buy one
// and challenge at once.

#include "pvp/arena/ContestModel.h"

namespace Vek::Module::CommonUI {
class CommonPlayer;
}

namespace Vek::Module::NationWar {

struct ContestAttack {
    enum class Step { Refuse, Challenge, BuyThenChallenge };
    static constexpr int kClosed = 457, kCoolingDown = 454, kOutOfReach = 455, kLimitReached = 460,
                         kConfirmBuy = 453;
    static constexpr int kReachRank = 20;

    Step step = Step::Refuse;
    // The refusal, or the confirmation of a purchase; 0 for a plain challenge.
    int sysmsg = 0;

    static ContestAttack Decide(const ContestModel& model, const CommonUI::CommonPlayer& target);
};

} // namespace Vek::Module::NationWar
