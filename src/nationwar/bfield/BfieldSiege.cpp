/*
 * Queues the scripts' fights for the shared stage, the player's own apart from the rest, and
 * dresses the player's own unit.
 */
#include "nationwar/bfield/BfieldSiege.h"

#include "nationwar/citybattle/SiegeUnit.h"
#include "widgets/icons/CommonPlayer.h"

namespace Vek::Module::NationWar {

// A copy takes over only the own side and faction; its queues and totals start at their defaults.
BfieldSiege::BfieldSiege(const BfieldSiege& other)
    : CloneableComponent(other), SiegeFights{.selfSide = other.selfSide}, myFaction(other.myFaction) {}

void BfieldSiege::AddBattle(std::uint32_t i1, std::uint32_t i2, int result, bool isDefNPC,
                            bool isSelfBattle) {
    const SiegeBattle battle = SiegeBattle::CreateInstance(i1, i2, result, isDefNPC, isSelfBattle);
    (isSelfBattle ? pendingSelfBattles : pendingBattles).push_back(battle);
}

void BfieldSiege::Clear() {
    SiegeStage::Clear();
    totalPlayerNums = {0, 0};
}

void BfieldSiege::ShowSelf(SiegeUnit* self) {
    if (!account) return;
    auto record = CommonUI::CommonPlayer::CloneFrom(*account, nullptr);
    // Changed on the clone, so the account's own record keeps its faction.
    if (record) record->faction = static_cast<std::uint32_t>(myFaction);
    self->player(std::move(record));
}

} // namespace Vek::Module::NationWar
