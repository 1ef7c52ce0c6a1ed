#pragma once
// The base of the feature watchers: a condition on one number, reported as
// (answer, id) to the action when it flips. Subclasses read their number in
// onCompare and hand it to the condition.
//
//   class StockWatcher : public ConditionWatcher {
//       void onCompare() override { _condition.compare(store.Count(itemId)); }
//   };

#include "player/watchers/Condition.h"
#include "player/watchers/IWatcher.h"

#include <string>

namespace Vek::Module::Watcher {

class ConditionWatcher : public IWatcher {
public:
    ConditionWatcher(int threshold, std::string expression, WatcherAction action);
    // The condition reports to this very object.
    ConditionWatcher(const ConditionWatcher&) = delete;
    ConditionWatcher& operator=(const ConditionWatcher&) = delete;

    virtual void onAction(bool answer);
    void onCompare() override {}
    int id() const override { return id_; }
    void clear() override {}

protected:
    Condition _condition;
    WatcherAction _action;

private:
    int id_ = NextId();
};

} // namespace Vek::Module::Watcher
