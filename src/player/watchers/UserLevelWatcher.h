#pragma once
// Holds while the lord's level is at least a threshold; re-compares on every level
// change. It leaves the level signal on clear and when it goes.

#include "player/watchers/ConditionWatcher.h"

#include <memory>

namespace Vek::Engine {
class Injector;
}

namespace Vek::Core {
class UserData;
class UserLevelChangeSignal;
} // namespace Vek::Core

namespace Vek::Module::Watcher {

class UserLevelWatcher : public ConditionWatcher {
public:
    UserLevelWatcher(int level, WatcherAction action, std::shared_ptr<Core::UserData> userData,
                     std::shared_ptr<Core::UserLevelChangeSignal> signal);
    // The user data and the level signal of the application context.
    UserLevelWatcher(int level, WatcherAction action, Engine::Injector& injector);
    ~UserLevelWatcher() override;

    void onCompare() override;
    void clear() override;
    int level() const { return _level; }

private:
    std::shared_ptr<Core::UserData> _userData;
    std::shared_ptr<Core::UserLevelChangeSignal> _signal;
    int _listener = 0;
    int _level = 0;
};

} // namespace Vek::Module::Watcher
