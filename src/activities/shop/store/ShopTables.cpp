#include "activities/shop/store/ShopTables.h"

#include "data/config/ConfigManager.h"

#include <string>
#include <type_traits>
#include <utility>

namespace Vek::Module::Shop {
namespace {

template <class T>
constexpr Core::RowClassInfo Info() {
    return {Core::ConfigRow<T>::fullName, Core::ConfigRow<T>::path.assetName, &T::kDescriptor,
            [](const Core::PB::Message& row) {
                if constexpr (std::is_same_v<decltype(Core::ConfigRow<T>::KeyOf(std::declval<const T&>())),
                                             std::string>)
                    return Core::ConfigRow<T>::KeyOf(static_cast<const T&>(row));
                else
                    return std::to_string(Core::ConfigRow<T>::KeyOf(static_cast<const T&>(row)));
            }};
}

} // namespace

void RegisterShopTables(Core::ConfigManager& manager) {
    manager.Register<ShopConfig>();
    manager.Register<DialougeConfig>();
}

std::span<const Core::RowClassInfo> ShopTableRowClasses() {
    static const Core::RowClassInfo kClasses[] = {Info<ShopConfig>(), Info<DialougeConfig>()};
    return kClasses;
}

} // namespace Vek::Module::Shop
