#pragma once
// One hit as the damage display reads it: what was dealt, of which kind and by which
// kind of attack, and how it fell. The skill code fills it.

namespace Vek::Module::Battle {

class UnitAI;

enum class DamageType : int { PHYSIC = 0, MAGIC = 1, REAL = 2, HEAL = 3 };
enum class AttackType : int { Attack = 0, Skill = 1, SkillVioletGold = 2 };

class HitVO {
public:
    UnitAI* caster = nullptr;
    UnitAI* target = nullptr;
    double damage = 0.0;
    DamageType damageType = DamageType::PHYSIC;
    AttackType attackType = AttackType::Attack;
    bool isCrit = false;
    bool isDodge = false;
    bool isParry = false;
};

} // namespace Vek::Module::Battle
