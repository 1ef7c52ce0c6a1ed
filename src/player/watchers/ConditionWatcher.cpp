/*
 * Passes a condition's flips on to the watcher's action with the id added, by way of the virtual
 * onAction, so a subclass can step in.
 */
#include "player/watchers/ConditionWatcher.h"

namespace Vek::Module::Watcher {

int IWatcher::NextId() {
    // Incremented before use, so the first id is 1.
    static int last = 0;
    return ++last;
}

ConditionWatcher::ConditionWatcher(int threshold, std::string expression, WatcherAction action)
    : _condition(threshold, std::move(expression), [this](bool answer) { onAction(answer); }),
      _action(std::move(action)) {}

void ConditionWatcher::onAction(bool answer) {
    if (_action) _action(answer, id());
}

} // namespace Vek::Module::Watcher
