#pragma once
// The pack's sorted lists; each value is also the sort key that orders its list.

namespace Vek::Module::Inventory {

enum class PackSortType : int {
    Pack_All = 0,
    Pack_Equip = 1,
    Pack_HeroShard = 2,
    Pack_Jewel = 3,
    Pack_Consumable = 4,
    Pack_SoulShard = 5,
    Pack_Soul = 6,
    Pack_Horse = 7,
    Pack_HorseBreak = 8,
    Pack_HeroBreak = 9,
    Pack_EquipAssemble = 10,
    Pack_HeroAssemble = 11,
    Pack_EquipBreak = 12,
    Pack_Soul_Enhance = 13,
    Pack_Seal = 14,
    Pack_SealBreak = 15,
    Pack_SealAssemble = 16,
    Pack_Disrupt = 17,
    Max = 18,
};

} // namespace Vek::Module::Inventory
