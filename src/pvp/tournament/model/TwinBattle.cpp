#include "pvp/tournament/model/TwinBattle.h"

#include "battle/core/record/BattleVO.h"
#include "battle/core/service/BattleManager.h"
#include "core/Debugger.h"
#include "proto/Codec.h"
#include "proto/S_Battle_Request_0x210.h"

namespace Vek::Module::NationWar {

namespace PB = Core::PB;

namespace {
std::shared_ptr<const PB::S_Battle_Request_0x210> Copy(const PB::S_Battle_Request_0x210& message) {
    return std::shared_ptr<const PB::S_Battle_Request_0x210>(
        static_cast<PB::S_Battle_Request_0x210*>(PB::Clone(message).release()));
}
} // namespace

void TwinBattle::Release() {
    std::erase_if(held_, [](const HeldBattle& held) { return held.exited; });
}

std::shared_ptr<Battle::BattleVO> TwinBattle::Build(const PB::S_Battle_Request_0x210& message) const {
    return battleManager ? battleManager->CreatePvPBattle(Copy(message)) : nullptr;
}

Battle::BattleVO* TwinBattle::Hold(std::shared_ptr<Battle::BattleVO> battle) {
    Battle::BattleVO* record = battle.get();
    held_.push_back({std::move(battle), false});
    return record;
}

void TwinBattle::MarkExited(const Battle::BattleVO* battle) {
    for (HeldBattle& held : held_)
        if (held.battle.get() == battle) held.exited = true;
}

bool TwinBattle::Start(const PB::S_Battle_Request_0x210& message,
                       std::function<void(Battle::BattleVO&)> onShown, std::function<void()> onShownExit) {
    std::shared_ptr<Battle::BattleVO> built = Build(message);
    if (!built) {
        Core::Debugger::LogError("TwinBattle: no battle for the request " +
                                 std::to_string(message.battleNum));
        return false;
    }
    Battle::BattleVO* quick = Hold(std::move(built));
    quick->isQuickResult = true;
    // The shown fight is built from the same request once the headless one has exited.
    quick->OnBattleExit = [this, request = Copy(message), quick, onShown = std::move(onShown),
                           onShownExit = std::move(onShownExit)]() mutable {
        MarkExited(quick);
        StartShownCopy(request, *quick, onShown, std::move(onShownExit));
    };
    quick->Start();
    return true;
}

void TwinBattle::StartShownCopy(const std::shared_ptr<const PB::S_Battle_Request_0x210>& message,
                                const Battle::BattleVO& quick,
                                const std::function<void(Battle::BattleVO&)>& onShown,
                                std::function<void()> onShownExit) {
    std::shared_ptr<Battle::BattleVO> built = Build(*message);
    if (!built) return;
    Battle::BattleVO* shown = Hold(std::move(built));
    shown->seed = quick.seed;
    shown->bCustomSeed = true;
    shown->bSendResult = false;
    // The battle session owns the record's completion callback; the exit follows the
    // completion (at once headless, after the result panel on screen).
    shown->OnBattleExit = [this, shown, onShownExit = std::move(onShownExit)] {
        MarkExited(shown);
        if (onShownExit) onShownExit();
    };
    if (onShown) onShown(*shown);
    shown->Start();
}

} // namespace Vek::Module::NationWar
