#pragma once
// The red-hero windows in the client: their template components, and the ports of the
// window manager, system messages, the red-hero service and the pack items a training
// star consumes.

#include "data/config/ConfigSet.h"

#include <cstdint>

namespace Vek::Core {
class ModuleContext;
}
namespace Vek::Core::PB {
class HorseSoulExpConfig;
}
namespace Vek::Module::Hero {
struct RedHeroPackItem;
}
namespace Vek::Module::Inventory {
class Item;
}
namespace Vek::Module::UI {
class UiWiring;
}

namespace Vek::App {

void RegisterRedHeroWindowParts();
void PlugRedHeroWindows(Core::ModuleContext& context, Module::UI::UiWiring& ui);

// A pack piece as a training star weighs it: seals by their stars, horse souls by level and
// experience (against `exps`, the souls' experience rows by colour), equipment by its
// enhancement; raised when spending it would lose work put into it.
Module::Hero::RedHeroPackItem RedHeroPackEntry(
    const Module::Inventory::Item& item,
    const Core::ConfigSet<std::int32_t, Core::PB::HorseSoulExpConfig>* exps);

} // namespace Vek::App
