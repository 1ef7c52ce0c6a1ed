/*
 * Registers the equipment, jewel and worn set models, each as single and autogen under a full name
 * spelled out as text. That text does not follow the C++ type, so renaming a class or namespace
 * here leaves the registered name unchanged unless the string is edited too.
 */
#include "items/equipment/EquipmentInjectables.h"

#include "core/InjectItemAttribute.h"
#include "items/equipment/HeroEquipSet.h"
#include "items/equipment/SubSysEquipment.h"
#include "items/jewels/SubSysJewel.h"
#include "startup/ModelCatalog.h"

namespace Vek::Module::Inventory {

void RegisterEquipmentInjectables(Engine::TypeRegistry& registry) {
    Core::AddModel<SubSysEquipment>(registry, "Vek.Module.Inventory.SubSysEquipment",
                                    Core::InjectItemAttribute{.single = true, .autogen = true});
    Core::AddModel<SubSysJewel>(registry, "Vek.Module.Inventory.SubSysJewel",
                                Core::InjectItemAttribute{.single = true, .autogen = true});
    // The start-up list names the set model by its older namespace.
    Core::AddModel<HeroEquipSet>(registry, "Vek.Module.Item.HeroEquipSet",
                                 Core::InjectItemAttribute{.single = true, .autogen = true});
}

} // namespace Vek::Module::Inventory
