#include "player/farm/FarmTables.h"

#include "data/config/ConfigManager.h"
#include "proto/MessageDescriptor.h"

#include <string>

namespace Vek::Module::Farmland {
namespace {

template <class T>
constexpr Core::RowClassInfo Info() {
    return {Core::ConfigRow<T>::fullName, Core::ConfigRow<T>::path.assetName, &T::kDescriptor,
            [](const Core::PB::Message& row) {
                return std::to_string(Core::ConfigRow<T>::KeyOf(static_cast<const T&>(row)));
            }};
}

} // namespace

void RegisterFarmTables(Core::ConfigManager& manager) {
    manager.Register<FarmBlockConfig>();
    manager.Register<FarmLevelConfig>();
}

std::span<const Core::RowClassInfo> FarmTableRowClasses() {
    static const Core::RowClassInfo kClasses[] = {Info<FarmBlockConfig>(), Info<FarmLevelConfig>()};
    return kClasses;
}

} // namespace Vek::Module::Farmland
