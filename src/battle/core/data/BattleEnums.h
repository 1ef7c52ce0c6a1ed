/*
 * Fixes the integers that tie battle records to the code acting on them. Nearly all enumerators
 * carry explicit numbers, so their order in the source is free but their values are not;
 * EffectKind instead numbers itself by position. Some values also serve as sizes or array indexes,
 * as StateEffectType does for the counts in EffectStateVO, so a change here can resize or shift
 * tables elsewhere.
 */
#pragma once
// The enumerations battle data records carry. Values travel as their integers; where
// the skill and effect code owns the full list only the values named here are known
// to the battle core, and any other integer is kept as it came.

namespace Vek::Module::Battle {

// With int fixed as the underlying type, casting any int to one of these enumerations is well
// defined even when no enumerator has that value, so a switch over them needs to allow for unnamed
// values.
enum class SearchType : int { RADAR = 0, FOLLOW = 1, CHESSBOARD = 2 };
enum class MoveType : int { DIRECT = 0, STEERING = 1 };
enum class SkillType : int { INSTANT = 0, PROJECTILE = 1, WAVE = 2, SUMMON = 3, CHAIN = 4, GUIDE = 5 };
enum class HeroRangeType : int { Melee = 0, ShortRange = 1, LongRange = 2 };
// The 50 target anchors of a skill's searches, by their stored numbers.
enum class AOEArchor : int {
    // Renumbering an anchor or inserting one in the middle would change what existing records
    // select; a new anchor can only take a number after 49.
    Caster = 0,
    MainTarget = 1,
    AllTargets = 2,
    Alliances = 3,
    AllHeroes = 4,
    AllianceRandom = 5,
    EnemeyRandom = 6,
    AllianceMinHp = 7,
    EnemeyMinHp = 8,
    AllianceRange = 9,
    EnemeyRange = 10,
    EnemeyPosition = 11,
    AllianceMaxHpLose = 12,
    EnemeyMaxHpLose = 13,
    AllianceMaxHpLoseAndMyself = 14,
    EnemeyMaxHpLoseAndMainTarget = 15,
    AllianceMinHpExceptMe = 16,
    EnemyRandomAndMainTarget = 17,
    AllianceRandomDied = 18,
    AllianceRandomDiedThisBattle = 19,
    EnemeyMaxMp = 20,
    AllianceMaxMp = 21,
    AllianceRandomExceptMe = 22,
    EnemyMaxAtkPower = 23,
    AllianceMaxAtkPower = 24,
    AllianceMidAndBackRowRandom = 25,
    EnemyMidAndBackRowRandom = 26,
    AllianceMpLess = 27,
    EnemyMpLess = 28,
    Marked = 29,
    AlliancePosition = 30,
    AlliancePosition_2 = 31,
    LastAttack = 32,
    DefLow = 33,
    MagDefLow = 34,
    PhyDefLow = 35,
    DefHigh = 36,
    MagDefHigh = 37,
    PhyDefHigh = 38,
    NewAllianceRange = 39,
    NewEnemyRange = 40,
    MagDefLowEnemy = 41,
    PhyDefLowEnemy = 42,
    MyMaster = 43,
    MarkedOrMainTarget = 44,
    Default = 45,
    ExternalTarget = 46,
    EnemyMinAtkPower = 47,
    AllianceMinAtkPower = 48,
    AllianceRandomAndMainTarget = 49,
};
// Written by hand as the last anchor plus one, 49 + 1. It does not follow the enumeration, so a
// new anchor needs this raised as well.
inline constexpr int kAOEArchorCount = 50;

enum class EffectTarget : int {
    // The first three numbers agree with AOEArchor, but 3 is OtherTargets here and Alliances
    // there, so the two are not interchangeable by cast.
    Caster = 0,
    MainTarget = 1,
    AllTargets = 2,
    OtherTargets = 3,
    Master = 4,
    EffectOwner = 5,
    CasterOrSummon = 6,
    Victim = 7,
    BuffCarrier = 8
};
// 59 occasions of effect dispatch.
enum class EffectOccasion : int {
    SkillPre = 0,
    SkillHold = 1,
    SkillPost = 2,
    SkillComplete = 3,
    BeforeStrike = 4,
    Hit = 5,
    BeforeDamage = 6,
    Damage = 7,
    Miss = 8,
    Die = 9,
    Kill = 10,
    BuffAdd = 11,
    BuffRemove = 12,
    BuffFirstAdd = 13,
    BuffLastRemove = 14,
    BuffApply = 15,
    SpecificTime = 16,
    SkillCastFirst = 17,
    AfterHeroDie = 18,
    BeforeBattle = 19,
    MpFilled = 20,
    ReliefAppear = 21,
    BattleEnd = 22,
    BattleWin = 23,
    BattleFail = 24,
    AfterCriticalCaster = 25,
    AfterCriticalVictim = 26,
    AfterParryCaster = 27,
    AfterParryVictim = 28,
    AfterDodgeCaster = 29,
    AfterDodgeVicitm = 30,
    FirstBattleStart = 31,
    EachBattleStart = 32,
    BelowHpPer = 33,
    HeroRevive = 34,
    AfterDamage = 35,
    AfterAttack = 36,
    BeforeCalcDamage = 37,
    IgnoreProperty = 38,
    UnitAddBuff = 39,
    UnitRemoveBuff = 40,
    Arouse = 41,
    // The suffix and the value differ by 41: AfterMasterSkill_1 is 42 and AfterMasterSkill_4 is
    // 45.
    AfterMasterSkill_1 = 42,
    AfterMasterSkill_2 = 43,
    AfterMasterSkill_3 = 44,
    AfterMasterSkill_4 = 45,
    TimeOn = 46,
    Attacked = 47,
    onParray = 48,
    targetSkillPre = 49,
    targetSkillHold = 50,
    targetSkillPost = 51,
    targetSkillComplete = 52,
    EachBattleFirstAttack = 53,
    AllianceDead = 54,
    HpChange = 55,
    HeroEnter = 56,
    PurgeOtherShield = 57,
    // The occasions run from 0 to 58 without a gap, which makes 59. No constant holds that number
    // here, so a table sized for them has to be checked when one is added.
    targetOriginSkillPost = 58,
};
// Max is one past the highest real id, so real ids satisfy 0 <= id < Max, and None at -1 falls
// outside as well.
enum class AvoidanceID : int { None = -1, YellowClaw = 0, Max = 1 };
// 33 trigger conditions of effect dispatch.
enum class TriggerCondition : int {
    BelowHpPer = 0,
    AttackTotal = 1,
    AttackCountEx = 2,
    DamageCount = 3,
    Propability = 4,
    BelowHp = 5,
    AttackOtherTotal = 6,
    StateRemove = 7,
    StateApply = 8,
    ActiveMask = 9,
    // Above and below forms of a condition are not paired by number: AboveHpPer is 10 while
    // BelowHpPer is 0, so one cannot be computed from the other.
    AboveHpPer = 10,
    NonCondition = 11,
    BelowHpPerAlways = 12,
    AttackedTimes = 13,
    UseSkillTimes = 14,
    AttackTimes = 15,
    haveBuff = 16,
    AttackedTimesEqual = 17,
    BelowHpWithoutDamage = 18,
    AboveMP = 19,
    BelowMP = 20,
    AboveTargetHp = 21,
    BelowTargetHp = 22,
    InState = 23,
    AboveTargetAttack = 24,
    BelowTargetAttack = 25,
    HaveBuffNum = 26,
    DontHaveBuff = 27,
    BuffApplyGreater = 28,
    BuffApplyLess = 29,
    UseSkillRepeats = 30,
    AttackedRepeats = 31,
    AttackRepeats = 32,
};
// The last condition, 32, plus one; kept by hand like the anchor count.
inline constexpr int kTriggerConditionCount = 33;
enum class TriggerKind : int { Plain = 0, Activate = 1, State = 2 };
enum class TriggerTarget : int { Hero = 0, Master = 1, ReliefHero = 2 };
enum class EntryTarget : int { Buff = 0, Attack = 1, Skill = 2, AttackEx = 3 };
enum class FloatFunc : int { CONSTANT = 0, LINEAR = 1 };
enum class EffectPosition : int {
    FOOT = 0,
    BODY = 1,
    HEAD = 2,
    TroopCenter = 3,
    TroopCenterAlive = 4,
    RowCenter = 5
};
enum class EffectRotation : int { None = 0, Target = 1, Caster = 2, CasterToTarget = 3, BySide = 4 };
enum class EffectSpace : int { World = 0, Self = 1 };
enum class ProjectType : int { Line = 0, Parabolic = 1 };
// The same ranges as HeroRangeType, moved up by one to make room for None. Casting
// HeroRangeType::LongRange (2) straight across would give ShortRange, so a conversion has to add
// 1.
enum class PropertyHeroRangeType : int { None = 0, Melee = 1, ShortRange = 2, LongRange = 3 };
// Attribute ids of the attribute model (0 to 127).
// The attribute ids effects change (0 to 127) and two values of the effects' own.
enum class EffectPropertyId : int {
    HpAdd = 3,
    HpPer = 4,
    GaugeAddPer = 59,
    Gauge = 61,
    AtkSpeedPer = 63,
    UncontrolRate = 81,
    Eng = 83,
    // This and the next value begin at 128, just past the attribute range that ends at 127, so
    // neither can be mistaken for an attribute id.
    MpAtkAdd = 128,
    HPLowerBound = 129
};
// The property rows of the hit points and the attack, which several effects read or change.
inline constexpr int kHpProperty = 5, kAtkProperty = 8;
enum class BuffExclusion : int { AlwaysAdd = 0, DontAdd = 1, DiscardFromHead = 2 };
enum class TriggerTypeBattle : int { None = 0, Attack = 1, Critical = 2, Parry = 3, Dodge = 4 };
// The values 1 and 2 are swapped against ShieldCalc: 1 is the target's maximum HP here but the
// caster's there. A stored number has to be read with its own enumeration.
enum class HealCalc : int { CasterAtk = 0, TargetHpMax = 1, CasterHpMax = 2, TargetAtk = 3 };
// Each value is a separate bit and none is 0, so a zeroed field matches no enumerator.
enum class ShieldBuffType : int { ShieldContinue = 1, BrokenWhenRemove = 2, UnbrokenWhenRemove = 4 };
// Adding 2 turns a below test into the above test for the same side: BelowVictimHpPer is 1 and
// AboveVictimHpPer is 3.
enum class DamageModType : int {
    BelowCasterHpPer = 0,
    BelowVictimHpPer = 1,
    AboveCasterHpPer = 2,
    AboveVictimHpPer = 3
};
enum class ModType : int { IgnoreDef = 0, IgnoreDodge = 1 };
enum class HurtExType : int { ImmunizeAllHurt = 0, CertainlyParry = 1, CertainlyDodge = 2 };
enum class FactorTarget : int { Heal = 0, Shield = 1 };
enum class CalcType : int {
    None = 0,
    HpLose = 1,
    HpLosePer = 2,
    attack = 3,
    HpMax = 4,
    PhyDef = 5,
    MagDef = 6,
    AllDef = 7,
    DmgDec = 8,
    DmgDecPer = 9,
    DmgValue = 10,
    HpDelta = 11
};
// None is 3, not 0, so a field left at zero means All rather than no purge.
enum class PurgeType : int { All = 0, Positive = 1, Negtive = 2, None = 3, Factor = 4 };
enum class PurgeEffectType : int { None = 0, Shield = 1 };
enum class FullTextStyle : int { Relief = 0, EnemyRelief = 1 };
enum class ShieldType : int { All = 0, Physic = 1, Magic = 2 };
// Here too None comes last: a zeroed field reads as CasterAtk, not as no calculation.
enum class ShieldCalc : int { CasterAtk = 0, CasterHpMax = 1, TargetHpMax = 2, TargetAtk = 3, None = 4 };
enum class StateEffectType : int {
    Stunned = 0,
    Confused = 1,
    Freezed = 2,
    Burn = 3,
    HitBack = 4,
    HitUp = 5,
    Silence = 6,
    // Numbering jumps from 6 to 15. The unnamed values between still own slots in the count array
    // and still enter the unit digest, so closing the gap would alter both.
    ImmuneManaBurn = 15,
    ImmuneSlow = 16,
    ImmuneStun = 17,
    ImmuneSilence = 18,
    Poisoned = 19,
    ImmuneReduceSPSpeed = 20,
    ImmuneAllState = 21,
    ImmuneAttackMP = 22,
    NoDeathEffect = 23,
    Shackle = 24,
    ImmuneShackle = 25,
    ComboState = 26,
    // Sizes the count array, so counted states must stay below it. A state numbered 27 or more
    // without raising Max would be logged and ignored by EffectStateVO.
    Max = 27,
    // Lies beyond Max, so GetState answers false for it. UnitControl uses it for no control in
    // charge, and the digest then receives 63. Like every state it must fit in 8 bits, because the
    // buff group starts at bit 8 of the key.
    None = 63
};
enum class CalType : int { MinHp = 0, MinHpPer = 1 };
enum class WaveType : int { AttackTarget = 0, Forward = 1 };
enum class MasterType : int { AllianceMaster = 0, EnemyMaster = 1 };
// Where a caster effect's temporary copy stands, and who casts for a buff-carried one.
enum class CasterPosition : int { Caster = 0, Target = 1 };
enum class CasterSpecify : int { Default = 0, BuffSource = 1 };
enum class RestrictType : int { Above = 0, Below = 1 };
// The caster's maximum HP is 0 here but 1 in PercentOf, which keeps 0 for None.
enum class ValueOf : int { CasterHpMax = 0, TargetHpMax = 1 };
enum class OperandType : int { HeroProp = 0, HeroStatus = 1, Calculate = 2, Value = 3 };
enum class PropOwner : int { Caster = 0, Target = 1 };
enum class HeroStatus : int { Hp = 0, HpMax = 1, Mp = 2, MpMax = 3 };
enum class OperatorType : int { Plus = 0, Minus = 1, Mutiple = 2, Divide = 3 };

// The damage kinds of a damage or heal figure, and what kind of strike made it.
enum class DamageKind : int {
    ATTACK = 0,
    POISON = 1,
    FIRE = 2,
    HEAL = 3,
    COUNTER = 4,
    HOLY = 5,
    PERCENT = 6,
    // SKILL follows at 8, so MAX is not an upper bound for every kind listed.
    MAX = 7,
    SKILL = 8
};
enum class AttackType : int { Attack = 0, Skill = 1, SkillVioletGold = 2 };
// Starts at 1, so 0 names no type; the explicit value for no type is 10.
enum class HeroType : int { Physic = 1, Magic = 2, None = 10 };
enum class DamageRange : int { Single = 0, AllTarget = 1 };
enum class DamageSource : int { Caster = 0, Target = 1, BuffCaster = 2 };
enum class PercentOf : int { None = 0, CasterHpMax = 1, TargetHpMax = 2 };

// The kind every effect record carries: the dispatch indexes its tables by it, never by
// a type test. The first 30 are started by the dispatch; the rest are used by their owners.
enum class EffectKind : int {
    // Kinds count up from 0 by position, so inserting one shifts all that follow, and tables
    // indexed by kind must shift with them. The dispatched group runs from Damage at 0 to
    // BuffStack at 29.
    Damage,
    Buff,
    StateEffect,
    CinemaEffect,
    Mark,
    Activate,
    Revive,
    LockGause,
    Relief,
    Unyielding,
    Purge,
    PropertyEffect,
    HealShield,
    Shield,
    CasterEffect,
    Heal,
    DamageMod,
    BattleTextPop,
    DamagePreMod,
    MasterMpChange,
    HurtEx,
    SoulChain,
    Legend,
    AttackEx,
    Fx,
    MasterFx,
    TextEffect,
    AntiHeal,
    FactorEffect,
    BuffStack,
    // Not started by the dispatch.
    Base,
    // Base takes 30, so this is 31. A kind the dispatch is to start belongs before Base, or it
    // falls outside the leading group.
    RandomEffect,
    Projectile,
    ProjectileMore,
    Wave,
    Chain,
    SystemRelief,
    ContinuedShield,
    Hitback,
    Count
};
// Count must stay last: with 30 dispatched kinds and 9 others before it, this comes to 39 and
// grows by itself when a kind is added.
inline constexpr int kEffectKindCount = static_cast<int>(EffectKind::Count);

} // namespace Vek::Module::Battle
