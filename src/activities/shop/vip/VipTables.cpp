#include "activities/shop/vip/VipTables.h"

#include "data/config/ConfigManager.h"

#include <string>

namespace Vek::Module::Vip {
namespace {

template <class T>
constexpr Core::RowClassInfo Info() {
    return {Core::ConfigRow<T>::fullName, Core::ConfigRow<T>::path.assetName, &T::kDescriptor,
            [](const Core::PB::Message& row) {
                return std::to_string(Core::ConfigRow<T>::KeyOf(static_cast<const T&>(row)));
            }};
}

} // namespace

void RegisterVipTables(Core::ConfigManager& manager) {
    manager.Register<VipConfig>();
    manager.Register<VipPlusConfig>();
    manager.Register<TopupConfig>();
}

std::span<const Core::RowClassInfo> VipTableRowClasses() {
    static const Core::RowClassInfo kClasses[] = {Info<VipConfig>(), Info<VipPlusConfig>(),
                                                  Info<TopupConfig>()};
    return kClasses;
}

} // namespace Vek::Module::Vip
