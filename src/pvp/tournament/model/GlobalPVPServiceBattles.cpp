// The tournament's battle road: type 49 is built and shown by the generic preview handler
// and only followed here; type 25 is computed headless first (it reports the result), then
// shown again with the same seed without a second report. Only the end of the shown fight
// marks a fight as waiting for the stage-1 window.

#include "battle/core/record/BattleVO.h"
#include "battle/core/service/BattleManager.h"
#include "core/Debugger.h"
#include "proto/Codec.h"
#include "proto/S_Battle_Request_0x210.h"
#include "pvp/tournament/model/GlobalPVPService.h"
#include "pvp/tournament/model/GlobalPVPSignal.h"

namespace Vek::Module::NationWar {

namespace PB = Core::PB;

namespace {

std::shared_ptr<Battle::BattleVO> BuildPvPBattle(Battle::BattleManager& manager,
                                                 const PB::S_Battle_Request_0x210& message) {
    std::shared_ptr<const PB::S_Battle_Request_0x210> kept(
        static_cast<PB::S_Battle_Request_0x210*>(PB::Clone(message).release()));
    return manager.CreatePvPBattle(std::move(kept));
}

} // namespace

Battle::BattleVO* GlobalPVPService::Hold(std::shared_ptr<Battle::BattleVO> battle) {
    Battle::BattleVO* record = battle.get();
    held_.push_back({std::move(battle), false});
    return record;
}

void GlobalPVPService::MarkExited(const Battle::BattleVO* battle) {
    for (HeldBattle& held : held_)
        if (held.battle.get() == battle) held.exited = true;
}

void GlobalPVPService::onBattleRequest(const PB::S_Battle_Request_0x210& message) {
    battleVO2 = nullptr;
    std::erase_if(held_, [](const HeldBattle& held) { return held.exited; });
    if (message.result != 1) return;
    const int type = static_cast<int>(message.battleSys);
    if (type == kBattleTypePreviewed) {
        model.IsEnterState = GlobalPVPBattleState::GlobalPVPStar;
        return;
    }
    if (type != kBattleTypeShown) return;
    model.IsEnterState = GlobalPVPBattleState::GlobalPVPStar;
    std::shared_ptr<Battle::BattleVO> built =
        battleManager ? BuildPvPBattle(*battleManager, message) : nullptr;
    // Without a battle no fight runs: the stage-1 window must not wait for one.
    if (!built) {
        Core::Debugger::LogError("GlobalPVPService: no battle for the tournament request " +
                                 std::to_string(message.battleNum));
        model.IsEnterState = GlobalPVPBattleState::GlobalPVPEnd;
        return;
    }
    Battle::BattleVO* quick = Hold(std::move(built));
    quick->isQuickResult = true;
    // The shown fight is built from the same request once the headless one has exited.
    std::shared_ptr<const PB::S_Battle_Request_0x210> request(
        static_cast<PB::S_Battle_Request_0x210*>(PB::Clone(message).release()));
    quick->OnBattleExit = [this, request, quick] {
        MarkExited(quick);
        StartShownCopy(*request, *quick);
    };
    quick->Start();
}

void GlobalPVPService::StartShownCopy(const PB::S_Battle_Request_0x210& message,
                                      const Battle::BattleVO& quick) {
    std::shared_ptr<Battle::BattleVO> built =
        battleManager ? BuildPvPBattle(*battleManager, message) : nullptr;
    if (!built) return;
    Battle::BattleVO* shown = Hold(std::move(built));
    shown->seed = quick.seed;
    shown->bCustomSeed = true;
    shown->bSendResult = false;
    battleVO2 = shown;
    // The battle session owns the record's completion callback; the exit follows the
    // completion (at once headless, after the result panel on screen).
    shown->OnBattleExit = [this, shown] {
        MarkExited(shown);
        model.IsEnterState = GlobalPVPBattleState::GlobalPVPEnd;
        model.battleState = GlobalPVPBattleState::GlobalPVPStar;
    };
    shown->Start();
}

void GlobalPVPService::battleEnd(const Battle::BattleVO& battle) {
    if (battle.battleType != kBattleTypePreviewed) return;
    model.IsEnterState = GlobalPVPBattleState::GlobalPVPEnd;
    model.battleState = GlobalPVPBattleState::GlobalPVPStar;
    GlobalPVPSignal::stage1InfoChangeSignal.Dispatch();
}

} // namespace Vek::Module::NationWar
