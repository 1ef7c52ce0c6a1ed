#pragma once
// One hit as the damage display reads it: what was dealt, of which kind and by which
// kind of attack, and how it fell; and the strike context a cast shares between its
// strikes: its owner, main target, area targets and, for a wave, the units it already
// hit. The skill code fills it.

#include "battle/core/data/BattleEnums.h"

#include <map>
#include <optional>
#include <vector>

namespace Vek::Module::Battle {

class UnitAI;
class Buff;
class BuffStack;
class MarkInfo;

// One damage or heal figure of a strike: what the formula made of it and how it fell.
// One per cast, reset for every target.
class DamageVO {
public:
    DamageKind damageType = DamageKind::ATTACK;
    AttackType attackType = AttackType::Attack;
    HeroType heroType = HeroType::Physic;
    DamageRange damageRange = DamageRange::Single;
    double value = 0.0;
    double valueBeforeShield = 0.0;
    bool isHealed = false;
    bool isDamaged = false;
    bool isCritical = false;
    bool isParry = false;
    bool isShield = false;
    bool isDodge = false;
    UnitAI* victim = nullptr;
    bool ignoreDef = false;
    bool ignoreDodge = false;
    bool ignoreParry = false;
    bool giveMp = true;

    void Reset() {
        value = valueBeforeShield = 0.0;
        isHealed = isDamaged = isCritical = isParry = isShield = isDodge = false;
        victim = nullptr;
        ignoreDef = ignoreDodge = false;
    }
};

enum class DamageType : int { PHYSIC = 0, MAGIC = 1, REAL = 2, HEAL = 3 };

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
    // The figure of the current hit; whether the strike has one at all (a buff's own
    // occasions play without one).
    DamageVO damageVO;
    bool hasDamageVO = true;
    // Hits per unit id of records with decay, over one cast.
    std::map<int, int> hitTimes;
    Buff* hitBuff = nullptr;
    Buff* carryBuff = nullptr;
    BuffStack* hitStackBuff = nullptr;
    BuffStack* carryStackBuff = nullptr;
    UnitAI* buffCarrier = nullptr;
    int actvMask = 0;
    std::vector<MarkInfo*>* minfo = nullptr;
    int masterindex = 0;
    double deltaHp = 0.0;
    int buffApplyCount = 0;
};

} // namespace Vek::Module::Battle
