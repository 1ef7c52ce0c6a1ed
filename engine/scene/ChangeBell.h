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
    // Inline: told of every change, which mostly finds nobody waiting.
    void Toll() {
        if (!waiting_.empty()) TollNow();
    }

private:
    // One that waits again while it is called waits for the change after this one, and a
    // change a ring makes tolls for those alone. The list's storage is kept for the next waits.
    void TollNow() {
        std::vector<Ring> rung;
        rung.swap(waiting_);
        for (const Ring ring : rung) ring();
        if (!waiting_.empty()) return;
        rung.clear();
        waiting_.swap(rung);
    }

    std::vector<Ring> waiting_;
};

} // namespace Vek::Engine
