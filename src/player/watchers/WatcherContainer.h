#pragma once
// An AND or OR group of watchers that reports (group answer, its id) only when the
// group's answer flips. Each child gets a bit of a 32-bit mask, bits 1 to 31, so a
// group holds at most 31 children; the mask keeps the children that are false (AND)
// or true (OR). A child's action must be its group's onAction:
//
//   auto group = std::make_shared<WatcherContainer>(showRedPoint, ContainerType::AND);
//   auto report = [g = group.get()](bool answer, int id) { g->onAction(answer, id); };
//   group->addWatcher(std::make_shared<UserLevelWatcher>(30, report, user, levelSignal));
//   group->onCompare();

#include "player/watchers/IWatcher.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Vek::Module::Watcher {

enum class ContainerType { AND = 0, OR = 1 };

class WatcherContainer : public IWatcher, public IWatcherContainer {
public:
    static constexpr int kMaxChildren = 31;

    WatcherContainer(WatcherAction action, ContainerType type);

    // A child whose id is already present is ignored; a 32nd child is refused (logged).
    void addWatcher(std::shared_ptr<IWatcher> watcher) override;
    void onCompare() override;
    virtual void onAction(bool answer, int childId);
    bool isHit() const;
    int id() const override { return id_; }
    void clear() override;

    std::size_t size() const { return _itemWatchers.size(); }

private:
    std::uint32_t _fix = 0;
    WatcherAction _action;
    int _index = 1;
    ContainerType _type;
    std::map<int, int> _ids;
    std::vector<std::shared_ptr<IWatcher>> _itemWatchers;
    int id_ = NextId();
};

} // namespace Vek::Module::Watcher
