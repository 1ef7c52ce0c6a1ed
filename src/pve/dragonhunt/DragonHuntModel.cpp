/*
 * Turns the board of cards face down and supplies the card table's registration and row class.
 */
#include "pve/dragonhunt/DragonHuntModel.h"

#include "data/config/ConfigManager.h"

namespace Vek::Module::DragonHunt {

void DragonHuntModel::TurnDown() {
    for (DragonHuntCardVO& card : cardList) {
        card.isOpen = false;
        card.config = nullptr;
    }
}

void RegisterDragonHuntTables(Core::ConfigManager& manager) { manager.Register<DragonHuntConfig>(); }

std::span<const Core::RowClassInfo> DragonHuntTableRowClasses() {
    // Static, because the returned span only points at the array.
    static const Core::RowClassInfo kClasses[] = {Core::RowClassInfoOf<DragonHuntConfig>()};
    return kClasses;
}

} // namespace Vek::Module::DragonHunt
