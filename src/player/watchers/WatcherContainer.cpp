/*
 * Folds the children's answers into one bit mask and reports when the group's answer changes.
 * addWatcher hands out the bits, onCompare asks the children, and their reports return through
 * onAction, which updates the mask that isHit reads. A group is itself a watcher, so groups can
 * nest.
 */
#include "player/watchers/WatcherContainer.h"

#include "core/Debugger.h"

namespace Vek::Module::Watcher {

WatcherContainer::WatcherContainer(WatcherAction action, ContainerType type)
    : _action(std::move(action)), _type(type) {}

void WatcherContainer::addWatcher(std::shared_ptr<IWatcher> watcher) {
    if (!watcher || _ids.contains(watcher->id())) return;
    // _index is the next free bit: 31 still fits, while 32 is refused because shifting a 32-bit
    // value that far is undefined.
    if (_index > kMaxChildren) {
        Core::Debugger::LogError("WatcherContainer " + std::to_string(id_) + ": a group holds at most " +
                                 std::to_string(kMaxChildren) + " watchers; watcher " +
                                 std::to_string(watcher->id()) + " refused");
        return;
    }
    // A new child counts as false until it reports.
    if (_type == ContainerType::AND) _fix |= std::uint32_t(1) << _index;
    // The id is read here because the next line moves the pointer away.
    _ids.emplace(watcher->id(), _index);
    _itemWatchers.push_back(std::move(watcher));
    ++_index;
}

void WatcherContainer::onCompare() {
    for (const auto& watcher : _itemWatchers) watcher->onCompare();
}

void WatcherContainer::onAction(bool answer, int childId) {
    const auto found = _ids.find(childId);
    // Reports from ids not in the group, including children dropped by clear, change nothing.
    if (found == _ids.end()) return;
    const std::uint32_t bit = std::uint32_t(1) << found->second;
    const std::uint32_t old = _fix;
    bool was = false;
    bool now = false;
    switch (_type) {
        case ContainerType::AND:
            // A set bit marks a false child. Two children start the mask at 6; true from the first
            // leaves 4, true from the second leaves 0, and the group turns true.
            _fix = answer ? _fix & ~bit : _fix | bit;
            was = old == 0;
            now = _fix == 0;
            break;
        case ContainerType::OR:
            _fix = answer ? _fix | bit : _fix & ~bit;
            was = old != 0;
            now = _fix != 0;
            break;
        default:
            return;
    }
    if (was != now && _action) _action(now, id_);
}

bool WatcherContainer::isHit() const {
    switch (_type) {
        case ContainerType::AND:
            // An AND group without children has an empty mask and so counts as hit; an empty OR
            // group does not.
            return _fix == 0;
        case ContainerType::OR:
            return _fix != 0;
        default:
            return false;
    }
}

void WatcherContainer::clear() {
    _index = 1;
    _fix = 0;
    // Children are cleared before they are released, since another owner may still hold them.
    for (const auto& watcher : _itemWatchers) watcher->clear();
    _itemWatchers.clear();
    _ids.clear();
}

} // namespace Vek::Module::Watcher
