/*
 * Registers the four equipment tables with the configuration manager, lists their row classes, and
 * searches the signet table for one row. Registration and the class list name the same four row
 * types, so a new table has to be added to both.
 */
#include "data/config/ConfigManager.h"
#include "items/equipment/EquipmentTableRows.h"

#include <string>

namespace Vek::Module::Inventory {
namespace {

// The comma fold makes one Register call per type, from left to right.
template <class... T>
void RegisterAll(Core::ConfigManager& manager) {
    (manager.Register<T>(), ...);
}

} // namespace

void RegisterEquipmentTables(Core::ConfigManager& manager) {
    RegisterAll<Core::PB::EquipmentConfig, Core::PB::EnhanceConfig, Core::PB::EquipRefineConfig,
                Core::PB::SignetConfig>(manager);
}

std::span<const Core::RowClassInfo> EquipmentTableRowClasses() {
    // Static because the returned span only points at this array; an automatic array would be gone
    // once the caller reads it.
    static const Core::RowClassInfo kClasses[] = {
        Core::RowClassInfoOf<Core::PB::EquipmentConfig>(), Core::RowClassInfoOf<Core::PB::EnhanceConfig>(),
        Core::RowClassInfoOf<Core::PB::EquipRefineConfig>(), Core::RowClassInfoOf<Core::PB::SignetConfig>()};
    return kClasses;
}

const SignetConfig* FindSignet(const SignetSet* table, int type, int grade,
                               const std::function<bool(int position)>& position) {
    const SignetConfig* found = nullptr;
    if (!table) return found;
    // The walk goes on after a match, so a later row wins: with matches at ids 4 and 9, row 9 is
    // returned. Ids without a row are skipped, and the predicate is asked only once type and level
    // agree.
    for (std::int32_t id = 1; id <= table->Count(); ++id)
        if (const SignetConfig* row = (*table)[id];
            row && row->type() == type && row->grade() == grade && position(row->position()))
            found = row;
    return found;
}

} // namespace Vek::Module::Inventory
