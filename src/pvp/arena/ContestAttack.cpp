/*
 * Maps the arena state and a target to one step plus the message that goes with it; the first
 * matching rule wins, so the order of the checks decides which refusal the player sees.
 */
#include "pvp/arena/ContestAttack.h"

#include "widgets/icons/CommonPlayer.h"

namespace Vek::Module::NationWar {

ContestAttack ContestAttack::Decide(const ContestModel& model, const CommonUI::CommonPlayer& target) {
    if (model.state() == ContestModel::kChallengesClosed) return {Step::Refuse, kClosed};
    if (model.battleCD > 0) return {Step::Refuse, kCoolingDown};
    // In a final, rank 20 may still attack the top three while rank 21 is refused.
    if (model.type() == ContestModel::kFinal && target.params1 >= 1 && target.params1 <= 3 &&
        model.myRank > kReachRank)
        return {Step::Refuse, kOutOfReach};
    if (model.count > 0) return {Step::Challenge, 0};
    if (model.buyCount >= model.battleLimit()) return {Step::Refuse, kLimitReached};
    return {Step::BuyThenChallenge, kConfirmBuy};
}

} // namespace Vek::Module::NationWar
