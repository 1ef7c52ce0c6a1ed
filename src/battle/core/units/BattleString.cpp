/*
 * Turns battle operations and the state of the units in them into trace text. The one-line
 * builders look up names through AIName and the Name overloads and fill the header's format
 * constants through Format, so their argument order must match the numbered places.
 * BattleLogicVauleString puts a time stamp before such a line and appends a block for caster and
 * target, which HeroInfo builds from the unit's identity, its values and its buffs. A missing
 * unit, clock or set of values becomes an empty text, a zero or a short notice, so a trace line
 * can be written at any point of a battle.
 */
#include "battle/core/units/BattleString.h"

#include "battle/core/data/UnitRecords.h"
#include "battle/core/units/BuffContainer.h"
#include "battle/core/units/HeroAI.h"
#include "battle/core/units/HeroProps.h"
#include "battle/core/world/BattleTime.h"
#include "battle/core/world/BattleUtility.h"
#include "battle/core/world/IBattleWorld.h"
#include "engine/scene/GameObject.h"
#include "player/props/PropConfig.h"
#include "proto/PropConfig.h"
#include "ui/text/CompositeFormat.h"
#include "ui/text/Localized.h"
#include "ui/text/TimeToString.h"

#include <array>
#include <cstdint>
#include <map>

namespace Vek::Module::Battle {

namespace {

// The span only views the argument list, which lives until the call returns. A format that cannot
// be filled gives an empty text, so a bad format loses the line but does not stop the battle.
std::string Format(const char* format, std::initializer_list<Utils::FormatArg> args) {
    return Utils::FormatStandard(format, std::span<const Utils::FormatArg>(args.begin(), args.size()))
        .value_or("");
}

// Values shown as integers are truncated, as a cast to a 64-bit integer does.
std::int64_t Whole(double value) { return static_cast<std::int64_t>(value); }

// The array position is the enum's number, so the order of the names matters. A value outside the
// table is printed as its number: 3 gives "3".
std::string Name(AttackType type) {
    static constexpr std::array<const char*, 3> names = {"Attack", "Skill", "SkillVioletGold"};
    const auto i = static_cast<std::size_t>(type);
    return i < names.size() ? names[i] : std::to_string(static_cast<int>(type));
}

std::string Name(ShieldCalc calc) {
    static constexpr std::array<const char*, 5> names = {"CasterAtk", "CasterHpMax", "TargetHpMax",
                                                         "TargetAtk", "None"};
    const auto i = static_cast<std::size_t>(calc);
    return i < names.size() ? names[i] : std::to_string(static_cast<int>(calc));
}

// The known ids are sparse, so they sit in a map built on the first call; an id without a name,
// such as 5, prints as "5".
std::string Name(EffectPropertyId id) {
    static const std::map<int, const char*> names = {
        {3, "HpAdd"},          {4, "HpPer"}, {59, "GaugeAddPer"}, {61, "Gauge"},        {63, "AtkSpeedPer"},
        {81, "UncontrolRate"}, {83, "Eng"},  {128, "MpAtkAdd"},   {129, "HPLowerBound"}};
    auto found = names.find(static_cast<int>(id));
    return found != names.end() ? found->second : std::to_string(static_cast<int>(id));
}

// The numbers 7 to 14 and those between 27 and 63 have no name here and print as digits, so 7
// gives "7".
std::string Name(StateEffectType type) {
    static const std::map<int, const char*> names = {{0, "Stunned"},
                                                     {1, "Confused"},
                                                     {2, "Freezed"},
                                                     {3, "Burn"},
                                                     {4, "HitBack"},
                                                     {5, "HitUp"},
                                                     {6, "Silence"},
                                                     {15, "ImmuneManaBurn"},
                                                     {16, "ImmuneSlow"},
                                                     {17, "ImmuneStun"},
                                                     {18, "ImmuneSilence"},
                                                     {19, "Poisoned"},
                                                     {20, "ImmuneReduceSPSpeed"},
                                                     {21, "ImmuneAllState"},
                                                     {22, "ImmuneAttackMP"},
                                                     {23, "NoDeathEffect"},
                                                     {24, "Shackle"},
                                                     {25, "ImmuneShackle"},
                                                     {26, "ComboState"},
                                                     {27, "Max"},
                                                     {63, "None"}};
    auto found = names.find(static_cast<int>(type));
    return found != names.end() ? found->second : std::to_string(static_cast<int>(type));
}

// Indexed by the numeric value of UnitState, so 8 prints "DIE"; a state inserted into the enum
// needs its name at the same position.
constexpr std::array<const char*, 11> kUnitStates = {
    "IDLE", "PUSH", "FOLLOW", "MOVETO", "SEARCH", "CHASE", "COMBAT", "CONTROLLED", "DIE", "WIN", "INVALID"};

std::string Name(UnitState state) {
    const auto i = static_cast<std::size_t>(state);
    return i < kUnitStates.size() ? kUnitStates[i] : std::to_string(static_cast<int>(state));
}

// A copy stands for its summoner in the trace.
const UnitAI* Summoner(const UnitAI* unit) {
    // Null passes through as null, and a unit that is no hero or has no summoner stands for
    // itself. Only one step is taken: the summoner's own summoner is not looked up.
    const HeroAI* hero = unit != nullptr ? unit->AsHero() : nullptr;
    return hero != nullptr && hero->summonBy != nullptr ? hero->summonBy : unit;
}

// The frame counter and the battle's time left as "mm:ss".
std::string Stamp() {
    // Without a clock or a scheduler the stamp shows 0 for that part. The time left is raised to
    // at least 0 before the cast, because -1 as an unsigned 32-bit number would be 4294967295.
    const long long frame = BattleUtility::battleTime != nullptr ? BattleUtility::battleTime->timeStamp : 0;
    const int left =
        BattleUtility::battleSchedular != nullptr ? BattleUtility::battleSchedular->TimeLeft() : 0;
    return std::to_string(frame) + " " +
           Utils::TimeToString::ToMMSS(static_cast<std::uint32_t>(std::max(left, 0)));
}

std::string SideOf(const UnitAI& hero, const UnitAI* other) {
    // A battle has sides 0 and 1, so 1 minus the other unit's side gives the facing one: against a
    // legion of side 0 the text is "1". If neither unit has a legion, the hero's own side field is
    // used.
    if (hero.legion == nullptr && other != nullptr && other->legion != nullptr)
        return std::to_string(1 - other->legion->side);
    return std::to_string(hero.side);
}

// Attribute names for the dumps: the attribute table's row name, else the id.
std::string PropName(int id) {
    // The table is asked only once it is initialized; a missing row or an empty name falls back to
    // the id, so an attribute is still identifiable in the dump.
    if (Props::PropConfig::Initialized())
        if (const auto row = Props::PropConfig::GetInstance(id); row != nullptr && !row->name().empty())
            return row->name();
    return std::to_string(id);
}

// Used when the text table has no hero value format.
constexpr const char* kPropStrFallback =
    "HP:{0} Atk:{1} AtkSpeed:{2} MP:{3} PhyDef:{4} MagDef:{5} Accuracy:{6} Dodge:{7} Critical:{8} "
    "Tenacity:{9} Parry:{10} Pierce:{11} DmgIncPer:{12} DmgDecPer:{13} PhyDefPer:{14} PhyDefAdd:{15} "
    "P71:{16} MagDefPer:{17} MagDefAdd:{18} P72:{19} AtkPer:{20} AtkAddMod:{21} Energy:{22} MP:{23}";

} // namespace

const std::string& BattleString::propStr() {
    // Set once, on the first call, and kept for the rest of the run. If the text table has no
    // entry 61 at that moment the fallback stays in use, even when the table is filled later.
    static const std::string format = [] {
        std::string text = Utils::Localized::Instance().Replace(61);
        return text.empty() ? std::string(kPropStrFallback) : text;
    }();
    return format;
}

std::string BattleString::StateTypeName(StateEffectType type) { return Name(type); }

std::string BattleString::AIName(const UnitAI* hero) {
    // The line builders pass caster and target on unchecked, so a null unit has to be handled
    // here; it leaves its place in the line empty.
    if (hero == nullptr) return "";
    if (const auto* unit = hero->AsHero(); unit != nullptr && unit->unitData != nullptr)
        return std::string(unit->unitData->Name());
    return hero->GetGameObject()->Name();
}

std::string BattleString::DamageString(const UnitAI* caster, const UnitAI* target, AttackType type,
                                       double damageValue, bool isDamaged, bool isCritical, bool isParry,
                                       bool isShield, bool isDodge, const std::string& effectName) {
    // The effect name fills place 4, ahead of the five flags in places 5 to 9, although it is the
    // last parameter. The damage loses its fraction: 152.9 is shown as 152.
    return Format(damageFormat, {AIName(caster), AIName(target), Name(type), Whole(damageValue), effectName,
                                 isDamaged, isCritical, isParry, isShield, isDodge});
}

std::string BattleString::HealString(const UnitAI* caster, const UnitAI* target, double value,
                                     const std::string& effectName) {
    return Format(healFormat, {AIName(caster), AIName(target), Whole(value), effectName});
}

std::string BattleString::HealShieldString(const UnitAI* caster, const UnitAI* target, AttackType type,
                                           double value, const std::string& effectName) {
    return Format(healShieldFormat, {AIName(caster), AIName(target), Name(type), Whole(value), effectName});
}

std::string BattleString::PropertyString(const UnitAI* caster, const UnitAI* target, EffectPropertyId id,
                                         double value, const std::string& effectName) {
    // Unlike damage, heals and shields, the value is not cut to an integer, so a fractional change
    // such as 0.25 stays visible.
    return Format(propertyFormat, {AIName(caster), AIName(target), Name(id), value, effectName});
}

std::string BattleString::ShieldString(const UnitAI* caster, const UnitAI* target, ShieldCalc calc,
                                       double shieldPoint, const std::string& effectName) {
    return Format(shieldFormat, {AIName(caster), AIName(target), Name(calc), Whole(shieldPoint), effectName});
}

std::string BattleString::StateString(const UnitAI* caster, const UnitAI* target, StateEffectType type,
                                      bool addOrRemove, const std::string& effectName) {
    // The state comes before the two units here, so adding a stun starts with "State Add
    // StateType:Stunned Caster:".
    return Format(stateFormat,
                  {addOrRemove ? "Add" : "Remove", Name(type), AIName(caster), AIName(target), effectName});
}

std::string BattleString::FactorString(bool isShield, const std::string& effectName, double factor,
                                       double before, double after) {
    // This text carries its own stamp, unlike the other one-line builders, so it is complete
    // without BattleLogicVauleString, which would put a second stamp before it.
    return Stamp() + (isShield ? " FactorShieldEffect " : " FactorHealEffect ") + effectName +
           Format(" value: {0} Before: {1} After: {2}", {factor, before, after});
}

std::string BattleString::ReviveString(const UnitAI* caster, const UnitAI* target,
                                       const std::string& effectName) {
    return Format(reviveFormat, {AIName(caster), AIName(target), effectName});
}

std::string BattleString::BattleLogicVauleString(const UnitAI* caster, const UnitAI* target, const HitVO&,
                                                 const std::string& operation) {
    std::string builder = Stamp() + " " + operation + "\r\n";
    // Only the caster is replaced by its summoner. A copy acting on its summoner therefore gives
    // one combined block, while a copy acting on itself gives two: the summoner as caster and the
    // copy as target.
    caster = Summoner(caster);
    // Without the null test two missing units would compare equal and be dereferenced; instead
    // they go to the other branch, which writes "Hero is null" for each.
    if (caster != nullptr && caster == target) {
        HeroInfo(*caster, builder, "Caster&Target", SideOf(*caster, target));
    } else {
        CheckHeroAndLog(caster, target, builder, "Caster");
        CheckHeroAndLog(target, caster, builder, "Target");
    }
    return builder;
}

void BattleString::HeroInfo(const UnitAI& hero, std::string& builder, const std::string& header,
                            const std::string& side) {
    // The start reads header:side-cell-name, for example "Caster:0-3-" followed by the object's
    // name and the state. The name is that of the game object, not the one AIName gives, so it can
    // differ from the operation line above it.
    builder += Format(BaseInfo,
                      {header, side, hero.formaitonCell, hero.GetGameObject()->Name(), Name(hero.state())});
    builder += FormatPropStr(hero);
    if (hero.buffContainer != nullptr) builder += hero.buffContainer->ShowBuff();
    builder += "\r\n";
}

void BattleString::CheckHeroAndLog(const UnitAI* hero1, const UnitAI* hero2, std::string& builder,
                                   const std::string& header) {
    if (hero1 == nullptr) {
        builder += "Hero is null\r\n";
        return;
    }
    // The other unit is passed along only to work out the side shown for a hero without a legion.
    HeroInfo(*hero1, builder, header, SideOf(*hero1, hero2));
}

std::string BattleString::FormatPropStr(const UnitAI& hero) {
    const HeroAI* unit = hero.AsHero();
    const IHeroProps* props = unit != nullptr ? unit->heroProp.get() : nullptr;
    // Units that are no heroes, and heroes without a value set, show 0 for each attribute read
    // this way; hit points and mp come from the unit itself and are still real.
    const auto full = [props](int id) { return props != nullptr ? props->Full(id) : 0.0; };
    const double energy = unit != nullptr ? unit->energy() : 0.0;
    // The 24 arguments follow the places of propStr, not the order of the ids: place 1 takes
    // attribute 8, and place 16, labelled P71 in the fallback, takes attribute 71. mp fills both
    // place 3 and place 23. A change of order here must also be made in the fallback and in the
    // text table's entry.
    return Format(propStr().c_str(),
                  {hero.hp,  full(8),  full(64), hero.mp(), full(11), full(14), full(17), full(20),
                   full(23), full(26), full(29), full(32),  full(34), full(36), full(10), full(9),
                   full(71), full(13), full(12), full(72),  full(7),  full(53), energy,   hero.mp()});
}

std::string BattleString::ReportHeroAI(const UnitAI& hero) {
    // Has neither side nor state and ends without a line break, unlike HeroInfo, so the caller has
    // to separate the reports of several heroes.
    std::string text = hero.GetGameObject()->Name() + " " + FormatPropStr(hero);
    if (hero.buffContainer != nullptr) text += hero.buffContainer->ShowBuff();
    return text;
}

std::string BattleString::HeroAttrs(const IHeroProps& props, const std::string& heroName) {
    std::string text = "===>" + heroName;
    // Covers the ids 0 to 127 and leaves out zero and negative values, so a missing id means "not
    // above 0". Attribute 8 at 500, without a table name, is written as "8:500" and five spaces.
    for (int id = 0; id < 128; ++id)
        if (const double value = props.Full(id); value > 0.0)
            text += PropName(id) + ":" + Format("{0}", {value}) + "     ";
    return text + "\r\n";
}

} // namespace Vek::Module::Battle
