#pragma once
// The hero formula: level growth of the four main attributes by range type, the
// derived totals, the attack-speed floors and the battle points, written in place
// over a set's 128 raw values. The growth per level comes from the constant rows
// 25 to 27 once the hero model has started; before that it is zero.
//
//   HeroPropCalculator::Growths[0] = {.Hp = 0.1f};       // range type 1
//   HeroPropCalculator::Calculate(values, 3, 1, HeroType::Physic);

#include "player/props/IPropContainer.h"

#include <array>
#include <vector>

namespace Vek::Module::Hero {

enum class HeroType : int { Physic = 1, Magic = 2, None = 10 };

// One range type's growth per level, in single precision.
struct PropGrowthConst {
    float Hp = 0;
    float Atk = 0;
    float PhyDef = 0;
    float MagDef = 0;
};

class HeroPropSet;

class HeroPropCalculator : public Props::IPropSetCalculator {
public:
    static constexpr int kRangeTypes = 3;
    static std::array<PropGrowthConst, kRangeTypes> Growths;
    // Constant 1607: the least gauge speed in hundredths.
    static int MinGaugeSpeed;

    // Fills Growths from the integer lists of the constant rows 25, 26 and 27
    // (values in tenths); a short list leaves the missing entries zero.
    static void LoadGrowths(const std::array<std::vector<int>, kRangeTypes>& rows);

    // A set of another class is refused with std::invalid_argument.
    void Calculate(Props::PropSet& set) override;
    std::vector<double>& Calculate(HeroPropSet& set);
    // A range type outside 1 to 3 at a level of 1 or more is a table fault: logged,
    // and the hero gets no level growth.
    static std::vector<double>& Calculate(std::vector<double>& v, int level, int rangeType, HeroType htype);
    static double CalculateGaugeAdd(double delta, double gaugeAddPer, double selfGaugeMinSpeed);
};

} // namespace Vek::Module::Hero
