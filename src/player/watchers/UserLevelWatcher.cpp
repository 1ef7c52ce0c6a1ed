/*
 * Feeds the user's level into the inherited condition: the starting level comes from the user
 * data, later ones from the signal. Construction compares nothing, so the first report waits for
 * an onCompare call or a level change.
 */
#include "player/watchers/UserLevelWatcher.h"

#include "engine/inject/Injector.h"
#include "player/ContextSignal.h"
#include "player/account/UserData.h"
#include "player/account/UserSignals.h"

namespace Vek::Module::Watcher {

UserLevelWatcher::UserLevelWatcher(int level, WatcherAction action, std::shared_ptr<Core::UserData> userData,
                                   std::shared_ptr<Core::UserLevelChangeSignal> signal)
    : ConditionWatcher(level, ">=", std::move(action)),
      _userData(std::move(userData)),
      _signal(std::move(signal)) {
    if (_userData) _level = _userData->Account.level;
    // The listener captures this, so it has to be removed before the object goes; the destructor
    // does so through clear.
    if (_signal)
        _listener = _signal->AddListener([this](int, int now) {
            _level = now;
            onCompare();
        });
}

UserLevelWatcher::UserLevelWatcher(int level, WatcherAction action, Engine::Injector& injector)
    : UserLevelWatcher(level, std::move(action), injector.Binder().GetOrBindSingle<Core::UserData>(),
                       Core::ContextSignal<Core::UserLevelChangeSignal>(injector)) {}

UserLevelWatcher::~UserLevelWatcher() { clear(); }

void UserLevelWatcher::onCompare() { _condition.compare(_level); }

void UserLevelWatcher::clear() {
    if (_signal) _signal->RemoveListener(_listener);
    // Dropping the signal makes a second clear, such as the destructor's after an explicit one,
    // skip the removal.
    _signal.reset();
    _userData.reset();
    _action = nullptr;
}

} // namespace Vek::Module::Watcher
