#pragma once
// A hero's calculated attribute set: bound to the hero's tree, calculated with the
// hero formula at the set's level, range type and hero type, and filtered by a hero
// matcher of its range type.

#include "heroes/core/HeroPropCalculator.h"
#include "player/props/CalculatorPropSet.h"

#include <memory>

namespace Vek::Module::Props {
class PropTree;
}

namespace Vek::Module::Hero {

class HeroPropSet : public Props::BindedPropSet {
public:
    // A missing calculator becomes a HeroPropCalculator; a missing tree makes a
    // detached set.
    HeroPropSet(HeroType heroType, int rangeType, std::shared_ptr<Props::PropTree> propTree,
                std::shared_ptr<Props::IPropSetCalculator> calculator = nullptr);

    int level() const { return _level; }
    // A new level marks the calculation stale; the same level changes nothing.
    void level(int value);
    HeroType heroType() const { return _heroType; }
    int rangeType() const { return _rangeType; }
    const std::shared_ptr<Props::PropTree>& propTree() const { return _propTree; }

    // A detached, up-to-date copy with the same calculator and level.
    std::unique_ptr<Props::PropSet> ShallowClone() const override;

private:
    int _level = 0;
    HeroType _heroType;
    int _rangeType;
    std::shared_ptr<Props::PropTree> _propTree;
};

} // namespace Vek::Module::Hero
