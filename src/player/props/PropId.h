#pragma once
// The attribute ids: the slot of each attribute in every 128-slot value set. Most
// base attributes come in threes (a flat bonus ...Add, a percent bonus ...Per and the
// final value); which slots the hero calculators derive from which is theirs to say.
// Ids 87 to 125 have no name here; the attribute table may still define rows for them.

namespace Vek::Module::Props {

struct PropId {
    static constexpr int MAX = 128;
    static constexpr int GenMax = 65;

    static constexpr int Strength = 0, Intellect = 1, Leadership = 2;
    static constexpr int HpAdd = 3, HpPer = 4, Hp = 5;
    static constexpr int AtkAdd = 6, AtkPer = 7, Atk = 8;
    static constexpr int PhyDefAdd = 9, PhyDefPer = 10, PhyDef = 11;
    static constexpr int MagDefAdd = 12, MagDefPer = 13, MagDef = 14;
    static constexpr int AccuracyAdd = 15, AccuracyPer = 16, Accuracy = 17;
    static constexpr int DodgeAdd = 18, DodgePer = 19, Dodge = 20;
    static constexpr int CriticalAdd = 21, CriticalPer = 22, Critical = 23;
    static constexpr int TenacityAdd = 24, TenacityPer = 25, Tenacity = 26;
    static constexpr int ParryAdd = 27, ParryPer = 28, Parry = 29;
    static constexpr int PierceAdd = 30, PiercePer = 31, Pierce = 32;
    static constexpr int DmgInc = 33, DmgIncPer = 34, DmgDec = 35, DmgDecPer = 36;
    static constexpr int PoiDmgInc = 37, PoiDmgIncPer = 38, PoiDmgDec = 39, PoiDmgDecPer = 40;
    static constexpr int FirDmgInc = 41, FirDmgIncPer = 42, FirDmgDec = 43, FirDmgDecPer = 44;
    static constexpr int CriDmgInc = 45, CriDmgIncPer = 46, CriDmgDec = 47, CriDmgDecPer = 48;
    static constexpr int HealInc = 49, HealIncPer = 50, HealDec = 51, HealDecPer = 52;
    static constexpr int AtkAddMod = 53;
    static constexpr int HpGrowth = 54, AtkGrowth = 55, AccuracyGrowth = 56, TenacityGrowth = 57,
                         PierceGrowth = 58;
    static constexpr int GaugeAddPer = 59, SkillDmgMul = 60, Gauge = 61;
    static constexpr int AtkSpeedAdd = 62, AtkSpeedPer = 63, AtkSpeed = 64;
    static constexpr int IgnoreDef = 65;
    static constexpr int hitRate = 66, dodgeRate = 67, parryRate = 68, criticalRate = 69, pierceRate = 70;
    static constexpr int PhyDefMod = 71, MagDefMod = 72, AtkSpeedMod = 73, CriticalMod = 74, DodgeMod = 75,
                         ParryMod = 76;
    static constexpr int EngMax = 77, EngInit = 78, EngGrow = 79, EngCast = 80;
    static constexpr int UncontrolRate = 81, AllPropFake = 82, Eng = 83;
    static constexpr int GaugeMinSpeed = 84, AtkSpeedMinPer = 85, AtkSpeedBeforeBattle = 86;
    static constexpr int Potential = 126, BattlePoints = 127;
    // Beyond MAX: it names a bound the battle reads, not a slot of a value set.
    static constexpr int HPLowerBound = 129;

    static constexpr bool InRange(int id) { return id >= 0 && id < MAX; }
};

} // namespace Vek::Module::Props
