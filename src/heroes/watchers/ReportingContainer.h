#pragma once
// A watcher group that, after every compare, tells its owner the combined answer
// when that differs from the last one it told. The plain group reports only flips of
// its children's bits, so an emptied and refilled group (a rebuilt step), or one
// without children (a cost of no items), would leave its owner with a stale answer.

#include "player/watchers/WatcherContainer.h"

namespace Vek::Module::Hero {

class ReportingContainer : public Watcher::WatcherContainer {
public:
    // `emptyAnswer`: the answer while the group has no children.
    ReportingContainer(Watcher::WatcherAction action, Watcher::ContainerType type, bool emptyAnswer)
        : WatcherContainer([this](bool answer, int) { Report(answer); }, type),
          owner_(std::move(action)),
          emptyAnswer_(emptyAnswer) {}

    void onCompare() override {
        WatcherContainer::onCompare();
        const bool answer = size() > 0 ? isHit() : emptyAnswer_;
        if (answer != reported_) Report(answer);
    }
    // The action a child reports to.
    Watcher::WatcherAction ChildAction() {
        return [this](bool answer, int child) { onAction(answer, child); };
    }

private:
    void Report(bool answer) {
        reported_ = answer;
        if (owner_) owner_(answer, id());
    }

    Watcher::WatcherAction owner_;
    bool emptyAnswer_;
    bool reported_ = false;
};

} // namespace Vek::Module::Hero
