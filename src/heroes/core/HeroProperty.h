#pragma once
// One hero's attribute tree and its calculated set. The base list comes from the
// hero's base-attribute row (or is given, for other players' heroes and battle
// copies); an owned hero binds its growth, item and account lists into the tree
// on the first read of a calculated value. A change anywhere in the tree only marks
// the sums; the next read recomputes them once.
//
//   HeroProperty prop(heroId, HeroType::Physic, 1, handles, nullptr);
//   prop.PropSet()->level(30);
//   int attack = prop.HeroAttack();

#include "core/Hook.h"
#include "heroes/core/HeroPropCalculator.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Vek::Module::Props {
class CommonProps;
class Prop;
class PropList;
class PropTree;
} // namespace Vek::Module::Props

namespace Vek::Module::Hero {

class HeroPropSet;

// What an owned hero contributes to its tree beyond the base list, in tree order:
// step-up, the four item lists, bonds, legend, the legend-equipment, troop-card,
// red-hero, treasure, gold, violet, carmot and dark lists; then the account's lists.
class IHeroPropSources {
public:
    virtual ~IHeroPropSources() = default;
    // Empty while the hero cannot bind yet (no step-up model).
    virtual std::vector<std::shared_ptr<Props::PropList>> GrowthLists() = 0;
    virtual const Props::CommonProps* AccountLists() = 0;
};

class HeroProperty {
public:
    using PropPtr = std::shared_ptr<Props::Prop>;

    // A range type of 0 is refused with std::invalid_argument (the hero record
    // catches it and holds a hero without attributes).
    HeroProperty(int heroId, HeroType type, int rangeType, const std::vector<PropPtr>& props,
                 std::shared_ptr<Props::IPropSetCalculator> calculator);
    HeroProperty(int heroId, HeroType type, int rangeType, const std::vector<int>& handles,
                 std::shared_ptr<Props::IPropSetCalculator> calculator);
    ~HeroProperty();
    HeroProperty(const HeroProperty&) = delete;
    HeroProperty& operator=(const HeroProperty&) = delete;

    const std::shared_ptr<HeroPropSet>& PropSet() const { return _propSet; }
    const std::shared_ptr<Props::PropTree>& totalProp() const { return _totalProp; }

    // Binds the growth and account lists once; nothing for a hero made from a given
    // list, without sources, or while the sources have nothing to bind.
    void initPropList();
    void unBinderPropSource();
    void levelChange(int level);

    // Copies of the calculated values at the card attribute ids, in that order;
    // binds nothing.
    std::vector<PropPtr> GetPropsForCard(const std::vector<int>& ids);
    int HeroAttack();
    int HeroHP();
    std::int64_t BattlePoints();
    int Potential();
    // A detached copy of the calculated set, without tree or sources.
    std::unique_ptr<HeroProperty> clone() const;

    // Where an owned hero's lists come from; not owned.
    IHeroPropSources* sources = nullptr;
    // Raised after a change of the bound tree (the record's attribute-change signal).
    Core::Hook<void()> propeChange{"HeroProperty.propeChange"};

    std::shared_ptr<Props::PropList> upstepProperty;
    std::shared_ptr<Props::PropList> yokeProperty;

private:
    HeroProperty() = default;
    void Build(HeroType type, int rangeType, std::shared_ptr<Props::IPropSetCalculator> calculator);
    double Calculated(int id);

    std::shared_ptr<Props::PropTree> _totalProp;
    std::shared_ptr<HeroPropSet> _propSet;
    bool _hasProps = false;
    bool _isInit = false;
};

} // namespace Vek::Module::Hero
