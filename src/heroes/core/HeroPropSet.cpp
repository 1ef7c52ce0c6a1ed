/*
 * Ties the hero formula to an attribute set, holding the level, range type and hero type that the
 * calculator reads back. Changing the level only marks the calculation stale; the work waits until
 * values are needed.
 */
#include "heroes/core/HeroPropSet.h"

#include "player/props/PropMatcher.h"
#include "player/props/PropTree.h"

namespace Vek::Module::Hero {

namespace {
std::shared_ptr<Props::IPropSetCalculator> OrHeroCalculator(
    std::shared_ptr<Props::IPropSetCalculator> calculator) {
    return calculator ? std::move(calculator) : std::make_shared<HeroPropCalculator>();
}
} // namespace

// The tree is copied into the base and moved only into the member, because the base is initialised
// first and needs it intact.
HeroPropSet::HeroPropSet(HeroType heroType, int rangeType, std::shared_ptr<Props::PropTree> propTree,
                         std::shared_ptr<Props::IPropSetCalculator> calculator)
    : BindedPropSet(propTree, OrHeroCalculator(std::move(calculator))),
      _heroType(heroType),
      _rangeType(rangeType),
      _propTree(std::move(propTree)) {
    matcher = std::make_shared<Props::HeroPropMatcher>(rangeType);
    InvalidateCalculation();
}

void HeroPropSet::level(int value) {
    if (value == _level) return;
    _level = value;
    InvalidateCalculation();
}

std::unique_ptr<Props::PropSet> HeroPropSet::ShallowClone() const {
    // Reading brings the values up to date; the set itself stays logically the same.
    auto& self = const_cast<HeroPropSet&>(*this);
    // The raw values must be current before they are copied, since the copy has no tree to gather
    // them from.
    self.ValidateFullProps();
    auto copy = std::make_unique<HeroPropSet>(_heroType, _rangeType, nullptr, _calculator);
    copy->rawValues() = _rawValues;
    // A new set starts at level 0, so the level has to be carried over.
    copy->level(_level);
    copy->InvalidateProps();
    return copy;
}

} // namespace Vek::Module::Hero
