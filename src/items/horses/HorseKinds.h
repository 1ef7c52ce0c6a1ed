#pragma once
// Plugs the horse and horse-soul kinds into the item factory: which rows a new item
// of rough kind 9 or 10 takes, and how an item that changes its id re-points them.

namespace Vek::Module::Inventory {
class ItemFactory;
}

namespace Vek::Module::Horse {

void PlugHorseKinds(Inventory::ItemFactory& factory);

} // namespace Vek::Module::Horse
