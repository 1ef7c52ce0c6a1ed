#pragma once
// The rough kinds of the item-type rows: which class an item id becomes and which
// sub-system keeps it.

namespace Vek::Module::Inventory::Rough {

constexpr int Currency = 0;
constexpr int Stackable = 1;
constexpr int Separate = 2;
constexpr int Equipment = 3;
constexpr int Hero = 4;
constexpr int Jewel = 5;
constexpr int Agate = 6;
constexpr int Shard = 7;
constexpr int Chest = 8;
constexpr int Horse = 9;
constexpr int HorseSoul = 10;
constexpr int LootItem = 11;
constexpr int ExpItem = 12;
constexpr int SealItem = 13;
constexpr int MagicBox = 14;
constexpr int SpecialChest = 15;
constexpr int Buqus = 16;
constexpr int Placeholder = 17;
constexpr int Accessory = 18;
// Kinds 0 to 16 have a sub-system.
constexpr int kRouted = 17;

} // namespace Vek::Module::Inventory::Rough
