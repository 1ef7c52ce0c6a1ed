#pragma once
// The signals of the inventory: one item message is one batch, and each kind of
// change is announced once per batch.

#include "engine/inject/Signal.h"
#include "items/core/PackSortType.h"
#include "player/CurrencyType.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vek::Module::CommonUI {
class Item;
}
namespace Vek::Core::PB {
class S_Item_Forge_0x59;
}

namespace Vek::Module::Inventory {

class Item;
using ItemList = std::vector<std::shared_ptr<CommonUI::Item>>;

class PackChangeSignal : public Engine::Signal<> {};
// A currency of the type changed to the value; the binding description or the scripts
// raise it (the item model reports currencies through the account's own signal).
class CurrencyChangeSignal : public Engine::Signal<Core::CurrencyType, int> {};
class UpdatePackViewSignal : public Engine::Signal<> {};
class ItemSortChangeSignal : public Engine::Signal<PackSortType> {};
class ItemProtectChangeSignal : public Engine::Signal<> {};
class EvolveSuccessSignal : public Engine::Signal<> {};
class EquipRefineSignal : public Engine::Signal<bool> {};
class EquipRefineConfirmSignal : public Engine::Signal<bool> {};
class EquipOpenTemperSignal : public Engine::Signal<bool> {};
// Every awakening reply, whole: the forge windows read its fields.
class EquipForgeSignal : public Engine::Signal<const Core::PB::S_Item_Forge_0x59&> {};
// The names carry the original spelling; the scripts subscribe by them.
class OmniItemChangeSiganl : public Engine::Signal<> {};
class LuaItemChangeSiganl : public Engine::Signal<> {};
class HeroEquipChangeSignal : public Engine::Signal<std::uint32_t> {};
class JewelChangeSignal : public Engine::Signal<> {};
class UpdateHeroHorseSignal : public Engine::Signal<bool> {};
// The equipment window's refresh: a hero's worn equipment (its uid) or the jewels changed.
class UpdateEquipViewSignal : public Engine::Signal<std::uint32_t> {};
class UpdateJewelViewSignal : public Engine::Signal<> {};
// Possible assemblies in total, breakable enhanced equipment.
class AssembleChangeSignal : public Engine::Signal<int, int> {};
// A kind of gain and the items gained; kinds 2 and 3 reach the bag's strip.
class GetItemSignal : public Engine::Signal<int, ItemList> {};
class ShowGetItemSignal : public Engine::Signal<ItemList> {};
// Where an item can be had: every source button sends the item with `manual` false.
class ItemSourceSignal : public Engine::Signal<std::shared_ptr<Item>, bool> {};

} // namespace Vek::Module::Inventory
