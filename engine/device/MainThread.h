#pragma once
// Work handed to the main thread. The Java side delivers engine messages and proxy
// callbacks on threads of its own; whatever they trigger (state changes, signals) must
// run on the thread that runs frames, so they are queued here and run by
// RunPending once per frame. Work posted from the main thread itself runs at once.

#include <functional>

namespace Vek::Engine {

class MainThread {
public:
    static void Post(std::function<void()> work);
    // Runs the queued work in posting order (main thread, once per frame); work posted
    // meanwhile waits for the next call.
    static void RunPending();
    static int PendingCount();
    static void Clear();
};

} // namespace Vek::Engine
