/*
 * Registers the VIP, VIP-plus and top-up row classes with the configuration manager and hands the
 * same set to tools that write table blobs, so the two lists have to name the same classes.
 */
#include "activities/shop/vip/VipTables.h"

#include "data/config/ConfigManager.h"

#include <string>

namespace Vek::Module::Vip {
void RegisterVipTables(Core::ConfigManager& manager) {
    manager.Register<VipConfig>();
    manager.Register<VipPlusConfig>();
    manager.Register<TopupConfig>();
}

std::span<const Core::RowClassInfo> VipTableRowClasses() {
    static const Core::RowClassInfo kClasses[] = {Core::RowClassInfoOf<VipConfig>(),
                                                  Core::RowClassInfoOf<VipPlusConfig>(),
                                                  Core::RowClassInfoOf<TopupConfig>()};
    return kClasses;
}

} // namespace Vek::Module::Vip
