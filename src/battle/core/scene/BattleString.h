#pragma once
// The lines of the battle trace: one text per damage, heal, shield, attribute change,
// state and revive, each naming the heroes involved. Only a debug build with the
// battle log on writes them; nothing here changes the battle.

#include "battle/core/data/BattleEnums.h"
#include "battle/core/world/HitVO.h"

#include <string>

namespace Vek::Module::Battle {

class UnitAI;

class BattleString {
public:
    static std::string AIName(const UnitAI* hero);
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
    static std::string ReviveString(const UnitAI* caster, const UnitAI* target,
                                    const std::string& effectName);
};

} // namespace Vek::Module::Battle
