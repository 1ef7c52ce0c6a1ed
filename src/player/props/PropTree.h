#pragma once
// A summing tree of attribute containers: its attributes are the non-zero sums of
// its children's attributes, recomputed lazily at the next read after any child
// changed. A child's change marks the tree and travels on to the tree's own
// listeners (a parent tree, a bound set); no sum is computed on the way.
//
//   auto tree = std::make_shared<PropTree>();
//   tree->Add(baseList);
//   tree->Add(equipList);
//   auto set = std::make_shared<BindedPropSet>(tree, calculator);
//
// Children are summed in insertion order (the sums are compared bit for bit). The
// tree holds its children and leaves their change events when it goes.

#include "player/props/IPropContainer.h"
#include "player/props/PropEvent.h"

#include <functional>
#include <memory>
#include <string>

namespace Vek::Module::Props {

class PropTree : public IPropContainer {
public:
    using SetFactory = std::function<std::shared_ptr<PropSet>()>;

    PropTree();
    explicit PropTree(std::shared_ptr<PropSet> set);
    // The set is made by the factory at the first recomputation.
    explicit PropTree(SetFactory factory);
    ~PropTree() override;
    PropTree(const PropTree&) = delete;
    PropTree& operator=(const PropTree&) = delete;

    void AddChange(const void* subscriber, ChangeHandler handler) override {
        Change.Add(subscriber, std::move(handler));
    }
    void RemoveChange(const void* subscriber) override { Change.Remove(subscriber); }
    const PropArray& props() override;
    const std::string& name() const override { return name_; }
    void name(std::string value) override { name_ = std::move(value); }

    // A child already present is ignored.
    void Add(std::shared_ptr<IPropContainer> child, bool notify = true);
    // A child not present is ignored.
    void Remove(const std::shared_ptr<IPropContainer>& child, bool notify = true);
    void ValidateProps();
    const std::shared_ptr<PropSet>& propSet();
    const std::vector<std::shared_ptr<IPropContainer>>& children() const { return children_; }
    void PrintProps() {}

    PropEvent<IPropContainer, ChangeHandler> Change;

private:
    void OnChildChange(IPropContainer&);

    std::string name_;
    std::vector<std::shared_ptr<IPropContainer>> children_;
    std::shared_ptr<PropSet> _propSet;
    SetFactory _propSetFactory;
    PropArray _props;
    bool _invalidateProps = false;
};

} // namespace Vek::Module::Props
