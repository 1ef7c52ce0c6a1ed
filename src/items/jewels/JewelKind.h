#pragma once
// Plugs the jewel class into the item factory (rough kind 5).

namespace Vek::Module::Inventory {

class ItemFactory;

void PlugJewelKind(ItemFactory& factory);

} // namespace Vek::Module::Inventory
