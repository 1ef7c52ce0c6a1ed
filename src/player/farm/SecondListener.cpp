/*
 * Holds at most one listener: starting takes off the earlier hook first, and a null signal simply
 * leaves it stopped.
 */
#include "player/farm/SecondListener.h"

namespace Vek::Module::Farmland {

void SecondListener::Start(Tick* tick, std::function<void()> step) {
    Stop();
    if (!tick) return;
    tick_ = tick;
    id_ = tick_->AddListener(std::move(step));
}

void SecondListener::Stop() {
    if (tick_) tick_->RemoveListener(id_);
    tick_ = nullptr;
    id_ = 0;
}

} // namespace Vek::Module::Farmland
