#pragma once
// One hook on the time manager's once-a-second signal that its owner can take off
// again; starting it again replaces the earlier hook, so it runs once per second
// however often it is started.

#include "engine/inject/Signal.h"

#include <functional>

namespace Vek::Module::Farmland {

class SecondListener {
public:
    using Tick = Engine::Signal<>;

    SecondListener() = default;
    ~SecondListener() { Stop(); }
    SecondListener(const SecondListener&) = delete;
    SecondListener& operator=(const SecondListener&) = delete;

    void Start(Tick* tick, std::function<void()> step);
    // Removing a hook that a logout dropped already does nothing.
    void Stop();

private:
    Tick* tick_ = nullptr;
    Engine::ListenerId id_ = 0;
};

} // namespace Vek::Module::Farmland
