/*
 * Sums the attributes of child containers into a value set and caches the non-zero results.
 * Adding, removing or changing a child only marks the tree stale and raises Change; ValidateProps
 * does the summing when props() or propSet() is read.
 */
#include "player/props/PropTree.h"

#include "player/props/PropCalcUtils.h"
#include "player/props/PropSet.h"

#include <algorithm>

namespace Vek::Module::Props {

PropTree::PropTree() : _propSet(std::make_shared<PropSet>()) {}

PropTree::PropTree(std::shared_ptr<PropSet> set) : _propSet(std::move(set)) {}

PropTree::PropTree(SetFactory factory) : _propSetFactory(std::move(factory)) {}

PropTree::~PropTree() {
    // The handlers given to the children capture this, and a child may outlive the tree.
    for (const auto& child : children_) child->RemoveChange(this);
}

void PropTree::Add(std::shared_ptr<IPropContainer> child, bool notify) {
    // A second entry of the same child would count its attributes twice.
    if (!child || std::find(children_.begin(), children_.end(), child) != children_.end()) return;
    child->AddChange(this, [this](IPropContainer& changed) { OnChildChange(changed); });
    children_.push_back(std::move(child));
    _invalidateProps = true;
    if (notify) Change.Invoke(*this);
}

void PropTree::Remove(const std::shared_ptr<IPropContainer>& child, bool notify) {
    const auto at = std::find(children_.begin(), children_.end(), child);
    if (at == children_.end()) return;
    child->RemoveChange(this);
    children_.erase(at);
    _invalidateProps = true;
    if (notify) Change.Invoke(*this);
}

void PropTree::OnChildChange(IPropContainer&) {
    _invalidateProps = true;
    if (!Change.Empty()) Change.Invoke(*this);
}

void PropTree::ValidateProps() {
    if (!_invalidateProps) return;
    if (!_propSet && _propSetFactory) _propSet = _propSetFactory();
    if (!_propSet) _propSet = std::make_shared<PropSet>();
    // The sum restarts from zero, because subtracting old contributions would leave floating-point
    // residue.
    _propSet->Clear();
    for (const auto& child : children_)
        _propSet->Plus(std::span<const std::shared_ptr<Prop>>(child->props()));
    // Must precede the filter below, since a derived set may calculate its values during
    // validation.
    _propSet->ValidateFullProps();
    // Contributions of 30 and -30 to one id cancel, so that id is left out.
    _props = PropCalcUtils::FilterZero(std::span<const double>(_propSet->rawValues()));
    _invalidateProps = false;
}

const PropArray& PropTree::props() {
    ValidateProps();
    return _props;
}

const std::shared_ptr<PropSet>& PropTree::propSet() {
    ValidateProps();
    return _propSet;
}

} // namespace Vek::Module::Props
