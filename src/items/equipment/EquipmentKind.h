#pragma once
// Plugs the equipment kind (rough kind 3) into the item factory: the equipment row,
// the enhance, refine, item-attribute and evolve tables, and the re-pointing of an
// item that changes its id.

namespace Vek::Module::Inventory {

class ItemFactory;

void PlugEquipmentKind(ItemFactory& factory);

} // namespace Vek::Module::Inventory
