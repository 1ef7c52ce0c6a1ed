#include "items/horseview/HorseWindowServices.h"

#include "data/config/ConfigManager.h"
#include "data/config/DataConfigRows.h"
#include "items/core/EquipCommands.h"

namespace Vek::Module::Horse {

void HorseWindowServices::Message(int id) const {
    if (showMessage) showMessage(id);
}

std::vector<std::int32_t> HorseWindowServices::Constant(int id) const {
    if (!configs) return {};
    const auto table = configs->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>();
    const Core::PB::ConstVarsConfig* row = table ? (*table)[id] : nullptr;
    return row ? row->value : std::vector<std::int32_t>{};
}

void HorseWindowServices::SendHorseEquip(std::uint32_t target, std::optional<std::uint32_t> position,
                                         bool soul) const {
    if (!packets) return;
    Inventory::SendEquip(*packets, target, position,
                         soul ? Inventory::EquipType::HorseSoul : Inventory::EquipType::Horse);
}

} // namespace Vek::Module::Horse
