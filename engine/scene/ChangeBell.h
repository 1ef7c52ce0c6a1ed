#pragma once
// Functions waiting for the next change of one kind (an object moved, an object marked for
// destruction): each is called once, at that change, and forgotten. A holder that would
// only read again after such a change waits here instead of asking a count in every step.

#include <algorithm>
#include <vector>

namespace Vek::Engine {

class ChangeBell {
public:
    using Ring = void (*)();

    // Called once at the next change, however often it waits before it.
    void Wait(Ring ring) {
        if (std::find(waiting_.begin(), waiting_.end(), ring) == waiting_.end()) waiting_.push_back(ring);
    }
    // Inline: told of every change, which mostly finds nobody waiting. The rings are called
    // out of line, so that a setter that tolls stays small enough to be inlined itself.
    [[gnu::always_inline]] void Toll() {
        if (!waiting_.empty()) TollNow();
    }

private:
    void TollNow();

    std::vector<Ring> waiting_;
};

} // namespace Vek::Engine
