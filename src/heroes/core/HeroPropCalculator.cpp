/*
 * Turns a hero's raw attribute inputs into final totals, in place in one vector indexed by
 * attribute id. The virtual Calculate narrows the set to a HeroPropSet, the next overload unpacks
 * it, and the static one does the arithmetic, so it can also run on a bare vector. Growths and
 * MinGaugeSpeed are static and shared by all heroes; changing them does not recalculate sets that
 * are already done. Battle points come last because they weigh the finished totals.
 */
#include "heroes/core/HeroPropCalculator.h"

#include "core/Debugger.h"
#include "heroes/core/HeroPropSet.h"
#include "player/props/PropConfig.h"
#include "player/props/PropId.h"
#include "proto/PropConfig.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Vek::Module::Hero {

using Props::PropId;

std::array<PropGrowthConst, HeroPropCalculator::kRangeTypes> HeroPropCalculator::Growths{};
int HeroPropCalculator::MinGaugeSpeed = 0;

namespace {

// Constants hold tenths as integers, so 15 becomes 1.5; an index past the end gives 0.
float Tenth(const std::vector<int>& values, std::size_t index) {
    return index < values.size() ? static_cast<float>(values[index]) / 10.0f : 0.0f;
}

// The growth term of one main attribute: growth per level times the level, in
// single precision, widened only afterwards.
double Grown(float perLevel, float levelF) { return static_cast<double>(perLevel * levelF); }

} // namespace

// Replaces all rows, so an empty list resets its range type to zero growth.
void HeroPropCalculator::LoadGrowths(const std::array<std::vector<int>, kRangeTypes>& rows) {
    for (int k = 0; k < kRangeTypes; ++k) {
        const auto& row = rows[static_cast<std::size_t>(k)];
        Growths[static_cast<std::size_t>(k)] = {Tenth(row, 0), Tenth(row, 1), Tenth(row, 2), Tenth(row, 3)};
    }
}

// The cast yields null for another class, and the throw comes before any value is touched.
void HeroPropCalculator::Calculate(Props::PropSet& set) {
    auto* hero = dynamic_cast<HeroPropSet*>(&set);
    if (!hero) throw std::invalid_argument("HeroPropCalculator needs a HeroPropSet");
    Calculate(*hero);
}

std::vector<double>& HeroPropCalculator::Calculate(HeroPropSet& set) {
    std::vector<double>& values = Calculate(set.rawValues(), set.level(), set.rangeType(), set.heroType());
    // Comes after the rewrite, since props derived from the earlier values no longer match.
    set.InvalidateProps();
    return values;
}

// The vector must reach PropId::MAX entries, as nothing checks its size. Totals are computed from
// separate input slots, so running it again on the same inputs gives the same result.
std::vector<double>& HeroPropCalculator::Calculate(std::vector<double>& v, int level, int rangeType,
                                                   HeroType htype) {
    const double L = level;
    const float Lf = static_cast<float>(level);
    bool grows = level >= 1 && rangeType >= 1 && htype != HeroType::None;
    // Only a range type above 3 is logged. A level or range type below 1, or hero type None, takes
    // the branch without growth silently. Clearing `grows` also keeps the index into Growths
    // within bounds.
    if (grows && rangeType > kRangeTypes) {
        Core::Debugger::LogWarning("hero range type " + std::to_string(rangeType) +
                                   " has no growth row; no level growth applied");
        grows = false;
    }
    if (!grows) {
        v[PropId::Hp] = v[PropId::HpAdd] * (v[PropId::HpPer] + 1);
        v[PropId::Atk] = v[PropId::AtkAddMod] + v[PropId::AtkAdd] * (v[PropId::AtkPer] + 1);
        v[PropId::PhyDef] = v[PropId::PhyDefMod] + v[PropId::PhyDefAdd] * (v[PropId::PhyDefPer] + 1);
        v[PropId::MagDef] = v[PropId::MagDefMod] + v[PropId::MagDefAdd] * (v[PropId::MagDefPer] + 1);
    } else {
        const PropGrowthConst& g = Growths[static_cast<std::size_t>(rangeType - 1)];
        // Strength scales attack for Physic; otherwise Intellect does, and None cannot get here.
        const double attackScale = htype == HeroType::Physic ? v[PropId::Strength] : v[PropId::Intellect];
        // With HpAdd 100, HpPer 0.5, HpGrowth 2, Leadership 50, level 10 and a growth of 1.5, the
        // level part is 20 + 1.5 * 15 = 42.5 and the total is 142.5 * 1.5 = 213.75.
        v[PropId::Hp] = (v[PropId::HpPer] + 1) *
                        (v[PropId::HpAdd] +
                         (v[PropId::HpGrowth] * L + (v[PropId::Leadership] / 100 + 1) * Grown(g.Hp, Lf)));
        v[PropId::Atk] =
            v[PropId::AtkAddMod] +
            (v[PropId::AtkPer] + 1) *
                (v[PropId::AtkAdd] + (v[PropId::AtkGrowth] * L + (attackScale / 100 + 1) * Grown(g.Atk, Lf)));
        v[PropId::PhyDef] =
            v[PropId::PhyDefMod] +
            (v[PropId::PhyDefPer] + 1) *
                (v[PropId::PhyDefAdd] + (v[PropId::Strength] / 100 + 1) * Grown(g.PhyDef, Lf));
        v[PropId::MagDef] =
            v[PropId::MagDefMod] +
            (v[PropId::MagDefPer] + 1) *
                (v[PropId::MagDefAdd] + (v[PropId::Intellect] / 100 + 1) * Grown(g.MagDef, Lf));
    }
    // From here on both branches share the formulas, so accuracy, tenacity and pierce take their
    // own growth times the level even when `grows` is false.
    v[PropId::Accuracy] =
        (v[PropId::AccuracyAdd] + v[PropId::AccuracyGrowth] * L) * (v[PropId::AccuracyPer] + 1);
    v[PropId::Dodge] = v[PropId::DodgeMod] + v[PropId::DodgeAdd] * (v[PropId::DodgePer] + 1);
    v[PropId::Critical] = v[PropId::CriticalMod] + v[PropId::CriticalAdd] * (v[PropId::CriticalPer] + 1);
    v[PropId::Tenacity] =
        (v[PropId::TenacityAdd] + v[PropId::TenacityGrowth] * L) * (v[PropId::TenacityPer] + 1);
    v[PropId::Parry] = v[PropId::ParryMod] + v[PropId::ParryAdd] * (v[PropId::ParryPer] + 1);
    v[PropId::Pierce] = (v[PropId::PierceAdd] + v[PropId::PierceGrowth] * L) * (v[PropId::PiercePer] + 1);
    // The floor of 20 applies before the flat modifier, which can still push the speed lower. For
    // Add 100, Per -0.9 and Mod -30, 10 is raised to 20 and ends at -10.
    const double speed =
        std::max(20.0, (v[PropId::AtkSpeedPer] + 1) * v[PropId::AtkSpeedAdd]) + v[PropId::AtkSpeedMod];
    // The second floor is a share of the speed before battle: with 0.2 of 100, the -10 becomes 20.
    // Without such a share, 0 is the limit.
    v[PropId::AtkSpeed] =
        std::max(std::max(speed, v[PropId::AtkSpeedMinPer] * v[PropId::AtkSpeedBeforeBattle]), 0.0);

    // Cleared first, because the loop adds onto this slot and would otherwise pile up on the
    // previous result.
    v[PropId::BattlePoints] = 0;
    // Before the attribute table is installed no attribute has a weight.
    for (int id = 0; Props::PropConfig::Initialized() && id < PropId::MAX; ++id) {
        const auto row = Props::PropConfig::GetInstance(id);
        if (row) v[PropId::BattlePoints] += v[id] * static_cast<double>(row->powerCoefficient());
    }
    return v;
}

// The multiplier never falls below the larger of the two minimums. With MinGaugeSpeed 50,
// gaugeAddPer -0.8 and an own minimum of 0.3, the factor is 0.5 rather than 0.2, so a delta of 10
// gives 5.
double HeroPropCalculator::CalculateGaugeAdd(double delta, double gaugeAddPer, double selfGaugeMinSpeed) {
    const double least = static_cast<double>(static_cast<float>(MinGaugeSpeed) / 100.0f);
    return std::max(1 + gaugeAddPer, std::max(least, selfGaugeMinSpeed)) * delta;
}

} // namespace Vek::Module::Hero
