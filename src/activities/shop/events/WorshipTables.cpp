#include "activities/shop/events/WorshipTables.h"

#include "data/config/ConfigManager.h"

#include <string>

namespace Vek::Module::Worship {
namespace {

template <class T>
constexpr Core::RowClassInfo Info() {
    return {Core::ConfigRow<T>::fullName, Core::ConfigRow<T>::path.assetName, &T::kDescriptor,
            [](const Core::PB::Message& row) {
                return std::to_string(Core::ConfigRow<T>::KeyOf(static_cast<const T&>(row)));
            }};
}

} // namespace

void RegisterWorshipTables(Core::ConfigManager& manager) {
    manager.Register<WorshipConfig>();
    manager.Register<WorshipGeemConfig>();
}

std::span<const Core::RowClassInfo> WorshipTableRowClasses() {
    static const Core::RowClassInfo kClasses[] = {Info<WorshipConfig>(), Info<WorshipGeemConfig>()};
    return kClasses;
}

} // namespace Vek::Module::Worship
