/*
 * Holds one hero's attributes as a tree of sources and a calculated set bound to it. The numeric
 * getters go through Calculated, which first calls initPropList to join the growth and account
 * lists, then reads the set. Objects built from ready props, and clones, carry _hasProps and never
 * join those lists.
 */
#include "heroes/core/HeroProperty.h"

#include "heroes/core/HeroPropSet.h"
#include "player/props/CommonProps.h"
#include "player/props/Prop.h"
#include "player/props/PropId.h"
#include "player/props/PropList.h"
#include "player/props/PropMatcher.h"
#include "player/props/PropSet.h"
#include "player/props/PropStatic.h"
#include "player/props/PropTree.h"

#include <stdexcept>

namespace Vek::Module::Hero {

using Props::PropId;

HeroProperty::HeroProperty(int, HeroType type, int rangeType, const std::vector<PropPtr>& props,
                           std::shared_ptr<Props::IPropSetCalculator> calculator) {
    _hasProps = true;
    Build(type, rangeType, std::move(calculator));
    auto given = std::make_shared<Props::PropList>();
    // The given props are the complete input, and _hasProps keeps the growth lists from being
    // added on top.
    given->SetProps(props, false);
    _totalProp->Add(given);
}

HeroProperty::HeroProperty(int, HeroType type, int rangeType, const std::vector<int>& handles,
                           std::shared_ptr<Props::IPropSetCalculator> calculator) {
    Build(type, rangeType, std::move(calculator));
    auto base = std::make_shared<Props::PropList>();
    base->name("initProps");
    Props::PropArray props;
    // Handles that resolve to no prop are skipped.
    for (int handle : handles)
        if (auto prop = Props::PropStatic::ToProp(handle)) props.push_back(std::move(prop));
    base->SetProps(std::move(props), false);
    _totalProp->Add(base);
}

HeroProperty::~HeroProperty() {
    // The change handler captures this object, and the tree is shared and may outlive it. A clone
    // has no tree, hence the check.
    if (_totalProp) _totalProp->RemoveChange(this);
}

void HeroProperty::Build(HeroType type, int rangeType,
                         std::shared_ptr<Props::IPropSetCalculator> calculator) {
    if (rangeType == 0) throw std::invalid_argument("hero range type 0");
    auto treeSet = std::make_shared<Props::PropSet>();
    treeSet->matcher = std::make_shared<Props::HeroPropMatcher>(rangeType);
    _totalProp = std::make_shared<Props::PropTree>(treeSet);
    // The set takes the tree, so the tree has to exist first.
    _propSet = std::make_shared<HeroPropSet>(type, rangeType, _totalProp, std::move(calculator));
}

// Joins the sources once. It returns early without setting _isInit while sources or lists are
// missing, so a later read tries again.
void HeroProperty::initPropList() {
    if (_isInit || _hasProps || !sources || !_totalProp) return;
    auto lists = sources->GrowthLists();
    if (lists.empty()) return;
    // Slots go by position: the first list is the step-up one, and the yoke list needs at least
    // six entries.
    upstepProperty = lists.front();
    constexpr std::size_t kYokeSlot = 5; // after the step-up and the four item lists
    if (lists.size() > kYokeSlot) yokeProperty = lists[kYokeSlot];
    for (auto& list : lists)
        if (list) _totalProp->Add(list);
    if (const Props::CommonProps* common = sources->AccountLists()) common->BinderPropSource(*_totalProp);
    // Registered after the lists are added, so joining them does not reach propeChange through
    // this handler. The callback is tested when a change fires, so it may be set later.
    _totalProp->AddChange(this, [this](Props::IPropContainer&) {
        if (propeChange) propeChange();
    });
    _isInit = true;
}

// Leaves _isInit set, so a later read does not bind the account lists again.
void HeroProperty::unBinderPropSource() {
    if (!sources || !_totalProp) return;
    if (const Props::CommonProps* common = sources->AccountLists()) common->UnBinderPropSource(*_totalProp);
}

void HeroProperty::levelChange(int level) { _propSet->level(level); }

std::vector<HeroProperty::PropPtr> HeroProperty::GetPropsForCard(const std::vector<int>& ids) {
    return _propSet->CreateSubset(ids);
}

double HeroProperty::Calculated(int id) {
    initPropList();
    return _propSet->fullValues()[static_cast<std::size_t>(id)];
}

// The cast drops the fraction, so 812.9 shows as 812; the getters below do the same.
int HeroProperty::HeroAttack() { return static_cast<int>(Calculated(PropId::Atk)); }
int HeroProperty::HeroHP() { return static_cast<int>(Calculated(PropId::Hp)); }
std::int64_t HeroProperty::BattlePoints() {
    return static_cast<std::int64_t>(Calculated(PropId::BattlePoints));
}
int HeroProperty::Potential() { return static_cast<int>(Calculated(PropId::Potential)); }

std::unique_ptr<HeroProperty> HeroProperty::clone() const {
    std::unique_ptr<HeroProperty> copy(new HeroProperty());
    auto set = _propSet->ShallowClone();
    // The downcast holds because HeroPropSet::ShallowClone builds a HeroPropSet; release hands
    // ownership to the shared pointer.
    copy->_propSet.reset(static_cast<HeroPropSet*>(set.release()));
    // Makes initPropList return at once, so the copy keeps the values it was given.
    copy->_hasProps = true;
    return copy;
}

} // namespace Vek::Module::Hero
