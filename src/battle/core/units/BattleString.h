#pragma once
// The lines of the battle trace: one text per damage, heal, shield, attribute change,
// state and revive, each naming the heroes involved, and the state of those heroes. Only
// a debug build with the battle log on writes them; nothing here changes the battle.

#include "battle/core/data/BattleEnums.h"
#include "battle/core/world/HitVO.h"

#include <string>

namespace Vek::Module::Battle {

class IHeroProps;
class UnitAI;

class BattleString {
public:
    static constexpr const char* BaseInfo = "{0}:{1}-{2}-{3} state:{4}    ";
    static constexpr const char* damageFormat =
        "Damage Caster:{0} Target:{1} AttakType:{2} DamageValue:{3} EffectName:{4} isDamaged:{5} "
        "isCritical:{6}  isParry:{7} isShield:{8} isDodge:{9}";
    static constexpr const char* healFormat = "Heal Caster:{0} Target:{1} HealValue:{2} EffectName:{3}";
    static constexpr const char* healShieldFormat =
        "HealShield Caster:{0} Target:{1} attackType:{2}  HealValue:{3} EffectName:{4}";
    static constexpr const char* propertyFormat =
        "Property Caster:{0} Target:{1} PropertyType:{2} PropertyValue:{3} EffectName:{4}";
    static constexpr const char* shieldFormat =
        "Shield Caster:{0} Target:{1} ShiledType:{2} ShieldValue:{3} EffectName:{4}";
    static constexpr const char* stateFormat = "State {0} StateType:{1} Caster:{2} Target:{3} EffectName:{4}";
    static constexpr const char* reviveFormat = "Revive Caster:{0} Target:{1} EffectName:{2}";
    // The hero values' format with 24 places: the text table's entry 61, taken on first use.
    static const std::string& propStr();

    static std::string AIName(const UnitAI* hero);
    // A state's name ("Stunned"), or its number when it has none.
    static std::string StateTypeName(StateEffectType type);
    static std::string DamageString(const UnitAI* caster, const UnitAI* target, AttackType type,
                                    double damageValue, bool isDamaged, bool isCritical, bool isParry,
                                    bool isShield, bool isDodge, const std::string& effectName);
    static std::string HealString(const UnitAI* caster, const UnitAI* target, double value,
                                  const std::string& effectName);
    static std::string HealShieldString(const UnitAI* caster, const UnitAI* target, AttackType type,
                                        double value, const std::string& effectName);
    static std::string PropertyString(const UnitAI* caster, const UnitAI* target, EffectPropertyId id,
                                      double value, const std::string& effectName);
    static std::string ShieldString(const UnitAI* caster, const UnitAI* target, ShieldCalc calc,
                                    double shieldPoint, const std::string& effectName);
    static std::string StateString(const UnitAI* caster, const UnitAI* target, StateEffectType type,
                                   bool addOrRemove, const std::string& effectName);
    // A heal or shield scaled by a factor effect: "<stamp> FactorHealEffect <name> value: ..".
    static std::string FactorString(bool isShield, const std::string& effectName, double factor,
                                    double before, double after);
    static std::string ReviveString(const UnitAI* caster, const UnitAI* target,
                                    const std::string& effectName);

    // A trace line: the frame counter and the battle's time left, the operation text, then
    // the state of caster and target (one block when they are the same unit).
    static std::string BattleLogicVauleString(const UnitAI* caster, const UnitAI* target, const HitVO& hit,
                                              const std::string& operation);
    // Appends the hero's state under the header, its side shown as the side text.
    static void HeroInfo(const UnitAI& hero, std::string& builder, const std::string& header,
                         const std::string& side);
    // Appends hero1's state, or "Hero is null"; a hero of no legion shows the side facing hero2's.
    static void CheckHeroAndLog(const UnitAI* hero1, const UnitAI* hero2, std::string& builder,
                                const std::string& header);
    static std::string FormatPropStr(const UnitAI& hero);
    // The world's start-up line of one hero: its object name, values and buffs.
    static std::string ReportHeroAI(const UnitAI& hero);
    // The attributes above 0 of a hero's values, after "===>" and the hero's name.
    static std::string HeroAttrs(const IHeroProps& props, const std::string& heroName);
};

} // namespace Vek::Module::Battle
