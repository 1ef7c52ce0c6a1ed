#pragma once
// Plugs the accessory class into the item factory (rough kind 18): the accessory
// table and the jewel sub-system its sockets read.

namespace Vek::Module::Inventory {

class ItemFactory;
class SubSysJewel;

void PlugAccessoryKind(ItemFactory& factory, const SubSysJewel* jewels);

} // namespace Vek::Module::Inventory
