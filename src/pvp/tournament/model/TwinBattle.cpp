/*
 * Start builds the headless record and hangs the rest on its exit: that handler marks the record
 * as exited and calls StartShownCopy, which builds the second record from the same request. Both
 * records live in held_, where the handlers only set a flag; Release does the erasing, so it
 * belongs outside a fight's own handlers. A failed first build is told by the return value, a
 * failed second one by onShownEnd(false).
 */
#include "pvp/tournament/model/TwinBattle.h"

#include "battle/core/record/BattleVO.h"
#include "battle/core/service/BattleManager.h"
#include "core/Debugger.h"
#include "proto/Codec.h"
#include "proto/S_Battle_Request_0x210.h"

namespace Vek::Module::NationWar {

namespace PB = Core::PB;

namespace {
// The request is needed again when the headless fight exits, when the caller's message may be
// gone, so a clone is kept.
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

// The plain pointer is taken before the move empties `battle`; it stays valid when held_ grows, as
// only the shared pointers move.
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
                       std::function<void(Battle::BattleVO&)> onShown, ShownEnd onShownEnd) {
    std::shared_ptr<Battle::BattleVO> built = Build(message);
    if (!built) {
        Core::Debugger::LogError("TwinBattle: no battle for the request " +
                                 std::to_string(message.battleNum));
        return false;
    }
    // The exit handler below captures this plain pointer: a shared one stored inside its own
    // record would keep the record alive for good.
    Battle::BattleVO* quick = Hold(std::move(built));
    quick->isQuickResult = true;
    // The shown fight is built from the same request once the headless one has exited.
    quick->OnBattleExit = [this, request = Copy(message), quick, onShown = std::move(onShown),
                           onShownEnd = std::move(onShownEnd)]() mutable {
        MarkExited(quick);
        StartShownCopy(request, *quick, onShown, std::move(onShownEnd));
    };
    quick->Start();
    // True means only that the headless fight was started; the shown copy does not exist until
    // that one exits.
    return true;
}

void TwinBattle::StartShownCopy(const std::shared_ptr<const PB::S_Battle_Request_0x210>& message,
                                const Battle::BattleVO& quick,
                                const std::function<void(Battle::BattleVO&)>& onShown, ShownEnd onShownEnd) {
    std::shared_ptr<Battle::BattleVO> built = Build(*message);
    if (!built) {
        if (onShownEnd) onShownEnd(false);
        return;
    }
    Battle::BattleVO* shown = Hold(std::move(built));
    shown->seed = quick.seed;
    shown->bCustomSeed = true;
    shown->bSendResult = false;
    // The end is told once: at the completion (before the result panel on screen), or at
    // an exit that came without one.
    auto end = std::make_shared<ShownEnd>(std::move(onShownEnd));
    // Both handlers share one callback. After a completion tell(true) has emptied it, so the
    // tell(false) of the later exit returns at once. It is emptied before the call, so a nested
    // exit finds nothing either.
    auto tell = [end](bool completed) {
        if (!*end) return;
        ShownEnd once = std::move(*end);
        *end = nullptr;
        once(completed);
    };
    shown->OnComplete = [tell] { tell(true); };
    shown->OnBattleExit = [this, shown, tell] {
        MarkExited(shown);
        tell(false);
    };
    if (onShown) onShown(*shown);
    shown->Start();
}

} // namespace Vek::Module::NationWar
