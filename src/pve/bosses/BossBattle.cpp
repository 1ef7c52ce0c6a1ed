/*
 * Holds back rewards that arrive during a battle until its exit handler runs.
 */
#include "pve/bosses/BossBattle.h"

#include "battle/core/record/BattleVO.h"

#include <utility>

namespace Vek::Module {

void BossBattle::Start(std::shared_ptr<Battle::BattleVO> battle) {
    if (!battle) return;
    battle_ = std::move(battle);
    inBattle_ = true;
    battle_->OnBattleExit = [this] {
        inBattle_ = false;
        // inBattle_ is already false here; otherwise ShowRewards would only set the flag again.
        if (std::exchange(rewardsPending_, false)) ShowRewards();
    };
    battle_->Start();
}

void BossBattle::ShowRewards() {
    if (inBattle_) {
        rewardsPending_ = true;
        return;
    }
    showRewards_();
}

} // namespace Vek::Module
