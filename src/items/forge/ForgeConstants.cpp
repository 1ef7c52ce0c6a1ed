/*
 * Reads number lists from the constant table, giving an empty list or 0 where something is
 * missing.
 */
#include "items/forge/ForgeConstants.h"

#include "data/config/ConfigManager.h"
#include "data/config/DataConfigRows.h"
#include "proto/ConstVarsConfig.h"

namespace Vek::Module::Forge {

std::vector<std::int32_t> ConstantList(Core::ConfigManager* config, int id) {
    if (!config) return {};
    const auto table = config->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>();
    const Core::PB::ConstVarsConfig* row = table ? (*table)[id] : nullptr;
    // The caller gets its own copy of the row's values.
    return row ? row->value : std::vector<std::int32_t>{};
}

int ConstantEntry(const std::vector<std::int32_t>& list, std::size_t index) {
    // A negative int passed as index converts to a huge unsigned value and also gives 0.
    return index < list.size() ? list[index] : 0;
}

} // namespace Vek::Module::Forge
