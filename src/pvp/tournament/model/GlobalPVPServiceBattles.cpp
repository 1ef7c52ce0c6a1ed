// The tournament's battle road: type 49 is built and shown by the generic preview handler
// and only followed here; type 25 is computed headless first (it reports the result), then
// shown again with the same seed without a second report. Only the completion of the shown
// fight marks a fight as waiting for the stage-1 window.

#include "battle/core/record/BattleVO.h"
#include "proto/S_Battle_Request_0x210.h"
#include "pvp/tournament/model/GlobalPVPService.h"
#include "pvp/tournament/model/GlobalPVPSignal.h"

namespace Vek::Module::NationWar {

namespace PB = Core::PB;

void GlobalPVPService::onBattleRequest(const PB::S_Battle_Request_0x210& message) {
    battleVO2 = nullptr;
    twin_.battleManager = battleManager;
    twin_.Release();
    if (message.result != 1) return;
    const int type = static_cast<int>(message.battleSys);
    if (type == kBattleTypePreviewed) {
        model.IsEnterState = GlobalPVPBattleState::GlobalPVPStar;
        return;
    }
    if (type != kBattleTypeShown) return;
    model.IsEnterState = GlobalPVPBattleState::GlobalPVPStar;
    const bool started = twin_.Start(
        message, [this](Battle::BattleVO& shown) { battleVO2 = &shown; },
        [this](bool completed) { OnBattleEndAction(completed); });
    // Without a battle no fight runs: the stage-1 window must not wait for one.
    if (!started) model.IsEnterState = GlobalPVPBattleState::GlobalPVPEnd;
}

void GlobalPVPService::OnBattleEndAction(bool completed) {
    model.IsEnterState = GlobalPVPBattleState::GlobalPVPEnd;
    // A fight left before its end has nothing to present.
    if (completed) model.battleState = GlobalPVPBattleState::GlobalPVPStar;
}

void GlobalPVPService::battleEnd(const Battle::BattleVO& battle) {
    if (battle.battleType != kBattleTypePreviewed) return;
    model.IsEnterState = GlobalPVPBattleState::GlobalPVPEnd;
    model.battleState = GlobalPVPBattleState::GlobalPVPStar;
    GlobalPVPSignal::stage1InfoChangeSignal.Dispatch();
}

} // namespace Vek::Module::NationWar
