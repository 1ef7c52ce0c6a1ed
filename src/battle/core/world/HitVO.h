#pragma once
// One hit as the damage display reads it: what was dealt, of which kind and by which
// kind of attack, and how it fell; and the strike context a cast shares between its
// strikes: its owner, main target, area targets and, for a wave, the units it already
// hit. The skill code fills it.

#include <optional>
#include <vector>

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

    UnitAI* owner = nullptr;
    UnitAI* mainTarget = nullptr;
    std::optional<std::vector<UnitAI*>> allTargets;
    // Made for a wave: each unit is hit at most once per wave.
    std::optional<std::vector<UnitAI*>> damagedTargets;
    // The strike came from a wave; set on this context, never on the shared records.
    bool castFromWave = false;
    // The strike's damage record reports damage dealt.
    bool isDamaged = false;
};

} // namespace Vek::Module::Battle
