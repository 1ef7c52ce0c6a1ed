/*
 * Picks a battle's preview row by scanning the whole table.
 */
#include "battle/core/model/BattlePreviewConfig.h"

namespace Vek::Module::Battle {

const BattlePreviewConfig* PreviewRowFor(const BattlePreviewTable* table, int battleType, bool pvp,
                                         int enemyLegion) {
    const BattlePreviewConfig* found = nullptr;
    if (table == nullptr) return nullptr;
    table->Each([&](const BattlePreviewConfig& row) {
        if (row.battleType() != battleType) return;
        // PvP ignores the row's legion. Against enemy 12, rows with legion 0 or 12 fit, and a
        // later 0 row replaces an earlier 12.
        if (!pvp && row.legionId() != 0 && row.legionId() != enemyLegion) return;
        found = &row;
    });
    return found;
}

} // namespace Vek::Module::Battle
