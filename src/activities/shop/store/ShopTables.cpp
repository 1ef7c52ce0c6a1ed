/*
 * Names the shop's row types for two users: the config manager, which gets tables registered by
 * row type, and callers that only need the row class descriptions.
 */
#include "activities/shop/store/ShopTables.h"

#include "data/config/ConfigManager.h"

#include <string>
#include <type_traits>
#include <utility>

namespace Vek::Module::Shop {
void RegisterShopTables(Core::ConfigManager& manager) {
    manager.Register<ShopConfig>();
    manager.Register<DialougeConfig>();
}

std::span<const Core::RowClassInfo> ShopTableRowClasses() {
    // Static because the returned span does not own its elements; a local array would be gone once
    // the function returns.
    static const Core::RowClassInfo kClasses[] = {Core::RowClassInfoOf<ShopConfig>(),
                                                  Core::RowClassInfoOf<DialougeConfig>(),
                                                  Core::RowClassInfoOf<WesternTreasureConfig>()};
    return kClasses;
}

} // namespace Vek::Module::Shop
