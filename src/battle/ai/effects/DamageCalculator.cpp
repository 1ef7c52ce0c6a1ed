/*
 * Computes one strike's figure from the properties of both sides and writes it into the DamageVO.
 * A dodge ends the calculation early; otherwise the value is built from attack, defence and
 * bonuses, held above a floor, split among targets, then changed by a critical hit and halved by a
 * parry. Each draw advances the battle's generator, so moving or adding a test shifts the results
 * that follow.
 */
#include "battle/ai/effects/DamageCalculator.h"

#include "battle/core/data/EffectRecords.h"
#include "battle/core/units/HeroProps.h"
#include "battle/core/world/BattleUtility.h"
#include "battle/core/world/HitVO.h"
#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConstVars.h"

#include <algorithm>

namespace Vek::Module::Battle {

namespace {
// Attribute ids the formula reads.
enum Prop : int {
    Atk = 8,
    PhyDef = 11,
    MagDef = 14,
    Accuracy = 17,
    Dodge = 20,
    Critical = 23,
    Tenacity = 26,
    Parry = 29,
    Pierce = 32,
    DmgInc = 33,
    CriDmgInc = 45,
    CriDmgIncPer = 46,
    CriDmgDec = 47,
    CriDmgDecPer = 48,
    SkillDmgMul = 60,
    IgnoreDef = 65,
    hitRate = 66,
    dodgeRate = 67,
    parryRate = 68,
    criticalRate = 69,
    pierceRate = 70
};
// These keep the float rounding: 0.6f widened lies slightly above 0.6, so a plain double literal
// would shift results.
constexpr double kHitBase = static_cast<double>(0.6f);
constexpr double kFloorShare = static_cast<double>(0.1f);
constexpr double kCritBase = static_cast<double>(1.35f);
constexpr int kLowerBoundRow = 1605;
constexpr int kUpperBoundRow = 1606;

double Draw() { return static_cast<double>(BattleUtility::RandomDouble()); }

std::optional<double> BoundOf(const Core::ConstVars& vars, int row, bool& missing) {
    const auto values = vars.GetIntValues(row);
    if (values.empty()) {
        missing = true;
        return std::nullopt;
    }
    return static_cast<double>(static_cast<float>(values.front()) / 100.0f);
}
} // namespace

DamageCalculator::Bounds DamageCalculator::ReadBounds() {
    static const void* loggedFor = nullptr;
    Bounds result;
    // Starts as true so that a missing configuration manager is logged like a missing row.
    bool missing = true;
    if (Core::ConfigManager::instance) {
        missing = false;
        const auto table =
            Core::ConfigManager::instance->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>();
        const Core::ConstVars vars(table.get());
        result.lo = BoundOf(vars, kLowerBoundRow, missing);
        result.hi = BoundOf(vars, kUpperBoundRow, missing);
    }
    if (missing && loggedFor != BattleUtility::battleTime) {
        loggedFor = BattleUtility::battleTime;
        Core::Debugger::LogError(
            "Constant rows 1605 and 1606 (damage bonus bounds) missing or empty: bound left open");
    }
    return result;
}

void DamageCalculator::CalculateDamage(DamageVO& figure, const DamageData& data, const IHeroProps& c,
                                       const IHeroProps& r, float factor, int targetNum) {
    // With accuracy 99, dodge 100 and both rates 0 the chance is 99 / 200 + 0.6 = 1.095; the floor
    // is 0.1.
    const double h = std::max(
        kFloorShare,
        (c.Full(hitRate) + (c.Full(Accuracy) / ((c.Full(Accuracy) + 1.0) + r.Full(Dodge)) + kHitBase)) -
            r.Full(dodgeRate));
    figure.isDamaged = true;
    // ignoreDodge is tested first, so such a strike takes no draw here.
    if (!figure.ignoreDodge && h < Draw()) {
        figure.isDodge = true;
        return;
    }
    const int t = static_cast<int>(figure.damageType);
    if (t > 2 || t < 0) return;
    // Each damage kind owns four ids in a row from 33: kind 1 reads 37 to 40, and kind 2 ends at
    // 44, just below CriDmgInc.
    const double a = c.Full(DmgInc + 4 * t);
    const double b = c.Full(DmgInc + 1 + 4 * t);
    const double rd = r.Full(DmgInc + 2 + 4 * t);
    const double d = r.Full(DmgInc + 3 + 4 * t);
    double defence = 0.0;
    if (!figure.ignoreDef)
        defence = data.ChooseLowerDef                   ? std::min(r.Full(PhyDef), r.Full(MagDef))
                  : figure.heroType == HeroType::Physic ? r.Full(PhyDef)
                                                        : r.Full(MagDef);
    const double e = std::max(defence * (1.0 - c.Full(IgnoreDef)), 0.0);
    const Bounds limits = bounds ? bounds() : ReadBounds();
    double m = (b + 1.0) - d;
    // The lower bound is applied first, so the upper one wins if they cross.
    if (limits.lo) m = std::max(m, *limits.lo);
    if (limits.hi) m = std::min(m, *limits.hi);
    // With a = 10, m = 1.3, attack 500, e = 150, factor 1 and rd = 5 the value is 10 + 1.3 * 350 -
    // 5 = 460.
    double value = (a + m * ((c.Full(Atk) - e) * static_cast<double>(factor))) - rd;
    if (figure.attackType == AttackType::Skill || figure.attackType == AttackType::SkillVioletGold)
        value *= c.Full(SkillDmgMul);
    // The floor of a tenth of attack comes before the split: attack 500 gives at least 50, which
    // may leave 10 each among five targets.
    value = std::max(value, c.Full(Atk) * kFloorShare);
    if (figure.damageRange == DamageRange::AllTarget && targetNum > 0) value /= targetNum;
    // Critical 750 against tenacity 0 gives 750 / 1000 - 0.5 = 0.25 on top of the rate; a negative
    // sum counts as 0.
    const double k =
        std::max(0.0, c.Full(criticalRate) +
                          (c.Full(Critical) / ((c.Full(Critical) + 250.0) + r.Full(Tenacity)) - 0.5));
    if (k < Draw()) {
        figure.isCritical = false;
    } else {
        figure.isCritical = true;
        value = (c.Full(CriDmgInc) + value * ((c.Full(CriDmgIncPer) + kCritBase) - r.Full(CriDmgDecPer))) -
                r.Full(CriDmgDec);
    }
    figure.value = value;
    if (figure.damageType != DamageKind::ATTACK || figure.ignoreParry) return;
    const double p = std::max(
        0.0, r.Full(parryRate) +
                 ((r.Full(Parry) / ((r.Full(Parry) + 250.0) + c.Full(Pierce)) - 0.5) - c.Full(pierceRate)));
    if (p < Draw()) {
        figure.isParry = false;
    } else {
        figure.isParry = true;
        // The half is taken after the critical hit, so 100 raised to 150 ends at 75.
        figure.value = value / 2.0;
    }
}

} // namespace Vek::Module::Battle
