#include "activities/signin/RegisterTables.h"

#include "data/config/ConfigManager.h"

namespace Vek::Module::Activity {
namespace {

template <class T>
constexpr Core::RowClassInfo Info() {
    return {Core::ConfigRow<T>::fullName, Core::ConfigRow<T>::path.assetName, &T::kDescriptor,
            [](const Core::PB::Message& row) {
                const auto key = Core::ConfigRow<T>::KeyOf(static_cast<const T&>(row));
                if constexpr (std::is_same_v<decltype(key), const std::string>)
                    return key;
                else
                    return std::to_string(key);
            }};
}

} // namespace

void RegisterSignInTables(Core::ConfigManager& manager) {
    manager.Register<RegisterConfig>();
    manager.Register<RegisterAddUpConfig>();
}

std::span<const Core::RowClassInfo> SignInTableRowClasses() {
    static const Core::RowClassInfo kClasses[] = {Info<RegisterConfig>(), Info<RegisterAddUpConfig>()};
    return kClasses;
}

} // namespace Vek::Module::Activity
