#pragma once
// Connects the farm screen to the farm model while the screen listens: each farm signal
// redraws what it changed, and the once-a-second tick runs the growing fields' timers
// and the floating harvest results.

#include "engine/scene/Object.h"
#include "player/farm/SecondListener.h"

#include <functional>
#include <vector>

namespace Vek::Module::Farmland {

class FarmlandView;

class FarmlandMediator {
public:
    explicit FarmlandMediator(FarmlandView& view);
    ~FarmlandMediator();
    FarmlandMediator(const FarmlandMediator&) = delete;
    FarmlandMediator& operator=(const FarmlandMediator&) = delete;

private:
    Engine::Ref<FarmlandView> view_;
    std::vector<std::function<void()>> remove_;
    SecondListener ticking_;
};

} // namespace Vek::Module::Farmland
