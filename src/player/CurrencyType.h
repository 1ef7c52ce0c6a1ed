#pragma once
// The currency kinds. The value is the currency's slot in every per-currency array;
// no currency has slot 10, and Max sizes the arrays (and stands for "no currency").

namespace Vek::Core {

enum class CurrencyType : int {
    Gold = 0,
    Silver = 1,
    HeroSoul = 2,
    MilitaryOrder = 3,
    Contribution = 4,
    NWCredit = 5,
    Jade = 6,
    Ration = 7,
    SealStone = 8,
    SoulGem = 9,
    Stamina = 11,
    Iron = 12,
    Voucher = 13,
    Max = 14,
};

} // namespace Vek::Core
