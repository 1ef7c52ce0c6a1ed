#include "hud/HudTableRows.h"

#include "data/config/ConfigManager.h"
#include "hud/BuyStaminaConfigRow.h"
#include "proto/MessageDescriptor.h"
#include "ui/util/RuleConfigRow.h"

#include <string>

namespace Vek::Utils {
namespace {

template <class T>
constexpr Core::RowClassInfo Info() {
    return {Core::ConfigRow<T>::fullName, Core::ConfigRow<T>::path.assetName, &T::kDescriptor,
            [](const Core::PB::Message& row) {
                return std::to_string(Core::ConfigRow<T>::KeyOf(static_cast<const T&>(row)));
            }};
}

} // namespace

void RegisterHudTables(Core::ConfigManager& manager) {
    manager.Register<Core::PB::BuyStaminaConfig>();
    manager.Register<Core::PB::RuleConfig>();
}

std::span<const Core::RowClassInfo> HudTableRowClasses() {
    static const Core::RowClassInfo kClasses[] = {Info<Core::PB::BuyStaminaConfig>(),
                                                  Info<Core::PB::RuleConfig>()};
    return kClasses;
}

} // namespace Vek::Utils
