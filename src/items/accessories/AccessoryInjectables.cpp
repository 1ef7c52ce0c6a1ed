/*
 * Adds the accessory model and its three signals to the type registry under fixed string names.
 */
#include "items/accessories/AccessoryInjectables.h"

#include "core/InjectItemAttribute.h"
#include "items/accessories/AccessoryModel.h"
#include "items/accessories/AccessorySignals.h"
#include "startup/ModelCatalog.h"

namespace Vek::Module::Inventory {

void RegisterAccessoryInjectables(Engine::TypeRegistry& registry) {
    // The model is registered as a single instance with autogen set. Its name carries no Inventory
    // part, unlike those of the signals, which matches the C++ namespaces.
    Core::AddModel<AccessoryModel>(registry, "Vek.Module.AccessoryModel",
                                   Core::InjectItemAttribute{.single = true, .autogen = true});
    registry.Add<AccessoryOpenSiganl>("Vek.Module.Inventory.AccessoryOpenSiganl");
    registry.Add<AccessoryChangeSiganl>("Vek.Module.Inventory.AccessoryChangeSiganl");
    registry.Add<HeroAccessoryChangeSiganl>("Vek.Module.Inventory.HeroAccessoryChangeSiganl");
}

} // namespace Vek::Module::Inventory
