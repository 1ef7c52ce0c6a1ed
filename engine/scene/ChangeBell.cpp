#include "engine/scene/ChangeBell.h"

namespace Vek::Engine {

// One that waits again while it is called waits for the change after this one, and a change
// a ring makes tolls for those alone. The list's storage is kept for the next waits.
void ChangeBell::TollNow() {
    std::vector<Ring> rung;
    rung.swap(waiting_);
    for (const Ring ring : rung) ring();
    if (!waiting_.empty()) return;
    rung.clear();
    waiting_.swap(rung);
}

} // namespace Vek::Engine
