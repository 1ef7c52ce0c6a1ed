#include "activities/daily/AdviceTables.h"

#include "data/config/ConfigManager.h"

#include <string>

namespace Vek::Module::Activity {
namespace {

template <class T>
constexpr Core::RowClassInfo Info() {
    return {Core::ConfigRow<T>::fullName, Core::ConfigRow<T>::path.assetName, &T::kDescriptor,
            [](const Core::PB::Message& row) { return std::to_string(static_cast<const T&>(row).id()); }};
}

} // namespace

void RegisterAdviceTables(Core::ConfigManager& manager) {
    manager.Register<AdviceConfig>();
    manager.Register<AqConfig>();
}

std::span<const Core::RowClassInfo> AdviceTableRowClasses() {
    static const Core::RowClassInfo kClasses[] = {Info<AdviceConfig>(), Info<AqConfig>()};
    return kClasses;
}

} // namespace Vek::Module::Activity
