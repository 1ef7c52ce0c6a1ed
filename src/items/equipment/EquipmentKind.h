#pragma once
// Plugs the equipment kind (rough kind 3) into the item factory: the equipment row,
// the enhance, refine, item-attribute and evolve tables, and the re-pointing of an
// item that changes its id. Its pieces read their mounted jewels from `jewels`.

namespace Vek::Module::Inventory {

class ItemFactory;
class SubSysJewel;

void PlugEquipmentKind(ItemFactory& factory, const SubSysJewel* jewels = nullptr);

} // namespace Vek::Module::Inventory
