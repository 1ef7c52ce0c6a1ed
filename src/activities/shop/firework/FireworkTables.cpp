/*
 * Computes which layers a clear reveals and gives the config manager the two tables the map is
 * built from.
 */
#include "activities/shop/firework/FireworkTables.h"

#include "data/config/ConfigManager.h"

namespace Vek::Module::Firework {

std::uint64_t OpenMask(const FortressLayerConfig& layer) {
    // Bits are OR-ed, so a repeated id changes nothing: layer 2 with visible ids 3 and 4 gives 4 +
    // 8 + 16 = 28.
    std::uint64_t mask = MaskBit(layer.layerId());
    for (const int id : layer.visibleId) mask |= MaskBit(id);
    return mask;
}

void RegisterFireworkTables(Core::ConfigManager& manager) {
    manager.Register<FortressConfig>();
    manager.Register<FortressLayerConfig>();
}

std::span<const Core::RowClassInfo> FireworkTableRowClasses() {
    static const Core::RowClassInfo kClasses[] = {Core::RowClassInfoOf<FortressConfig>(),
                                                  Core::RowClassInfoOf<FortressLayerConfig>()};
    return kClasses;
}

} // namespace Vek::Module::Firework
