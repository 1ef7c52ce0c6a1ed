#pragma once
// Watchers report a condition over changing numbers when its answer flips; groups
// combine them. Each watcher has an identity number, distinct among live watchers.

#include <functional>
#include <memory>

namespace Vek::Module::Watcher {

// Told (answer, the reporting watcher's id) when a watcher's answer flips.
using WatcherAction = std::function<void(bool, int)>;

class IWatcher {
public:
    virtual ~IWatcher() = default;
    virtual int id() const = 0;
    // Releases subscriptions and forgets the action.
    virtual void clear() = 0;
    // Reads the current number and compares it.
    virtual void onCompare() = 0;

protected:
    // A fresh identity number for each watcher made.
    static int NextId();
};

class IWatcherContainer {
public:
    virtual ~IWatcherContainer() = default;
    virtual void addWatcher(std::shared_ptr<IWatcher> watcher) = 0;
};

} // namespace Vek::Module::Watcher
