// The tournament's battle road: type 49 is built and shown by the generic preview handler
// and only followed here; type 25 is computed headless first (it reports the result), then
// shown again with the same seed without a second report.

#include "battle/core/record/BattleVO.h"
#include "battle/core/service/BattleManager.h"
#include "core/Debugger.h"
#include "engine/scene/Object.h"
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

void GlobalPVPService::onBattleRequest(const PB::S_Battle_Request_0x210& message) {
    battleVO2.reset();
    if (message.result != 1) return;
    const int type = static_cast<int>(message.battleSys);
    if (type == kBattleTypePreviewed) {
        model.IsEnterState = GlobalPVPBattleState::GlobalPVPStar;
        return;
    }
    if (type != kBattleTypeShown) return;
    model.IsEnterState = GlobalPVPBattleState::GlobalPVPStar;
    std::shared_ptr<Battle::BattleVO> quick = battleManager ? BuildPvPBattle(*battleManager, message) : nullptr;
    if (!quick) {
        Core::Debugger::LogError("GlobalPVPService: no battle for the tournament request " +
                                 std::to_string(message.battleNum));
        return;
    }
    quick->isQuickResult = true;
    // The battle service holds the running battle; the exit callback keeps a copy of the
    // request so that the shown fight is built from the same data.
    std::shared_ptr<const PB::S_Battle_Request_0x210> request(
        static_cast<PB::S_Battle_Request_0x210*>(PB::Clone(message).release()));
    const Battle::BattleVO* quickRecord = quick.get();
    quick->OnBattleExit = [this, request, quickRecord] { StartShownCopy(*request, *quickRecord); };
    quick->Start();
}

void GlobalPVPService::StartShownCopy(const PB::S_Battle_Request_0x210& message, const Battle::BattleVO& quick) {
    if (!battleManager) return;
    std::shared_ptr<Battle::BattleVO> shown = BuildPvPBattle(*battleManager, message);
    if (!shown) return;
    shown->seed = quick.seed;
    shown->bCustomSeed = true;
    shown->bSendResult = false;
    battleVO2 = shown;
    shown->OnComplete = [this] {
        if (battleVO2) battleVO2->OnComplete = nullptr;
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
