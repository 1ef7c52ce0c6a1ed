/*
 * Builds one trace line per battle event by filling a fixed numbered template with hero names,
 * enum names and values. Each public method turns its arguments into text or whole numbers through
 * AIName, the Name overloads and Whole, then hands them to Format. The argument list must follow
 * the template's placeholder numbers, which is not always the order of the method's parameters.
 */
#include "battle/core/scene/BattleString.h"

#include "battle/core/data/UnitRecords.h"
#include "battle/core/units/HeroAI.h"
#include "engine/scene/GameObject.h"
#include "ui/text/CompositeFormat.h"

#include <array>
#include <cstdint>
#include <map>

namespace Vek::Module::Battle {

namespace {

constexpr const char* kDamage =
    "Damage Caster:{0} Target:{1} AttakType:{2} DamageValue:{3} EffectName:{4} isDamaged:{5} isCritical:{6}  "
    "isParry:{7} isShield:{8} isDodge:{9}";
constexpr const char* kHeal = "Heal Caster:{0} Target:{1} HealValue:{2} EffectName:{3}";
constexpr const char* kHealShield =
    "HealShield Caster:{0} Target:{1} attackType:{2}  HealValue:{3} EffectName:{4}";
constexpr const char* kProperty =
    "Property Caster:{0} Target:{1} PropertyType:{2} PropertyValue:{3} EffectName:{4}";
constexpr const char* kShield = "Shield Caster:{0} Target:{1} ShiledType:{2} ShieldValue:{3} EffectName:{4}";
// The action and the state type come before the two heroes here, so StateString lists its
// arguments in that order.
constexpr const char* kState = "State {0} StateType:{1} Caster:{2} Target:{3} EffectName:{4}";
constexpr const char* kRevive = "Revive Caster:{0} Target:{1} EffectName:{2}";

// A template that yields no result becomes an empty line. The span only views the braced list,
// which lives until the calling expression ends, so it must not be kept.
std::string Format(const char* format, std::initializer_list<Utils::FormatArg> args) {
    return Utils::FormatStandard(format, std::span<const Utils::FormatArg>(args.begin(), args.size()))
        .value_or("");
}

// Values shown as integers are truncated, as a cast to a 64-bit integer does.
std::int64_t Whole(double value) { return static_cast<std::int64_t>(value); }

// The value is the index into the names: 1 gives "Skill", while 3 is past the end and prints as
// "3". A negative value converts to a huge index and also falls back to digits.
std::string Name(AttackType type) {
    static constexpr std::array<const char*, 3> names = {"Attack", "Skill", "SkillVioletGold"};
    const auto i = static_cast<std::size_t>(type);
    return i < names.size() ? names[i] : std::to_string(static_cast<int>(type));
}

std::string Name(ShieldCalc calc) {
    // The order of the names has to match the enum's numeric values, or the trace would name the
    // wrong basis without any error.
    static constexpr std::array<const char*, 5> names = {"CasterAtk", "CasterHpMax", "TargetHpMax",
                                                         "TargetAtk", "None"};
    const auto i = static_cast<std::size_t>(calc);
    return i < names.size() ? names[i] : std::to_string(static_cast<int>(calc));
}

// Only HpAdd has a word; any other property shows as its number.
std::string Name(EffectPropertyId id) {
    return id == EffectPropertyId::HpAdd ? "HpAdd" : std::to_string(static_cast<int>(id));
}

// A map rather than an array, because the named values have gaps: 7 to 14 and 28 to 62 have no
// entry and print as digits. So 3 gives "Burn" and 7 gives "7".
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

} // namespace

// A null unit gives an empty name, so events without a caster can still be traced. A hero with
// unit data goes by the data's name; a unit that is no hero, or has no data yet, goes by its game
// object's name.
std::string BattleString::AIName(const UnitAI* hero) {
    if (hero == nullptr) return "";
    if (const auto* unit = hero->AsHero(); unit != nullptr && unit->unitData != nullptr)
        return std::string(unit->unitData->Name());
    return hero->GetGameObject()->Name();
}

std::string BattleString::DamageString(const UnitAI* caster, const UnitAI* target, AttackType type,
                                       double damageValue, bool isDamaged, bool isCritical, bool isParry,
                                       bool isShield, bool isDodge, const std::string& effectName) {
    // The effect name is the last parameter but fills placeholder 4, ahead of the five flags. A
    // damage of 12.9 is shown as 12.
    return Format(kDamage, {AIName(caster), AIName(target), Name(type), Whole(damageValue), effectName,
                            isDamaged, isCritical, isParry, isShield, isDodge});
}

std::string BattleString::HealString(const UnitAI* caster, const UnitAI* target, double value,
                                     const std::string& effectName) {
    // Truncation goes toward zero, so a heal of 0.8 appears as 0 in the trace.
    return Format(kHeal, {AIName(caster), AIName(target), Whole(value), effectName});
}

std::string BattleString::HealShieldString(const UnitAI* caster, const UnitAI* target, AttackType type,
                                           double value, const std::string& effectName) {
    return Format(kHealShield, {AIName(caster), AIName(target), Name(type), Whole(value), effectName});
}

std::string BattleString::PropertyString(const UnitAI* caster, const UnitAI* target, EffectPropertyId id,
                                         double value, const std::string& effectName) {
    // The value is passed on without Whole, because an attribute change can be a fraction: 0.25
    // would otherwise read as 0.
    return Format(kProperty, {AIName(caster), AIName(target), Name(id), value, effectName});
}

std::string BattleString::ShieldString(const UnitAI* caster, const UnitAI* target, ShieldCalc calc,
                                       double shieldPoint, const std::string& effectName) {
    return Format(kShield, {AIName(caster), AIName(target), Name(calc), Whole(shieldPoint), effectName});
}

std::string BattleString::StateString(const UnitAI* caster, const UnitAI* target, StateEffectType type,
                                      bool addOrRemove, const std::string& effectName) {
    // Adding state 3 from A to B with effect Fire gives "State Add StateType:Burn Caster:A
    // Target:B EffectName:Fire".
    return Format(kState,
                  {addOrRemove ? "Add" : "Remove", Name(type), AIName(caster), AIName(target), effectName});
}

std::string BattleString::ReviveString(const UnitAI* caster, const UnitAI* target,
                                       const std::string& effectName) {
    // No amount is traced for a revive, so the effect name takes placeholder 2 directly after the
    // heroes.
    return Format(kRevive, {AIName(caster), AIName(target), effectName});
}

} // namespace Vek::Module::Battle
