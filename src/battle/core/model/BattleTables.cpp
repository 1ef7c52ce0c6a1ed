#include "battle/core/model/BattleTables.h"

#include "battle/core/model/BattleTypeConfig.h"
#include "data/config/ConfigManager.h"
#include "proto/MessageDescriptor.h"

#include <string>

namespace Vek::Module::Battle {

void RegisterBattleTables(Core::ConfigManager& manager) { manager.Register<BattleTypeConfig>(); }

std::span<const Core::RowClassInfo> BattleTableRowClasses() {
    using Row = Core::ConfigRow<BattleTypeConfig>;
    static const Core::RowClassInfo kClasses[] = {
        {Row::fullName, Row::path.assetName, &BattleTypeConfig::kDescriptor,
         [](const Core::PB::Message& row) {
             return std::to_string(Row::KeyOf(static_cast<const BattleTypeConfig&>(row)));
         }},
    };
    return kClasses;
}

} // namespace Vek::Module::Battle
