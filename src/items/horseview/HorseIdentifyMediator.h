#pragma once
// Connects the farm window to the farm's signals while the window exists: a farm
// refresh redraws the panel, a finished identification plays its result, a summon shows
// the wild horse with its glow.

#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"

#include <vector>

namespace Vek::Module::Horse {

class HorseFarmItem;
class HorseIdentifyView;

class HorseIdentifyMediator {
public:
    HorseIdentifyMediator(HorseIdentifyView& view, HorseFarmItem& farm);
    ~HorseIdentifyMediator();
    HorseIdentifyMediator(const HorseIdentifyMediator&) = delete;
    HorseIdentifyMediator& operator=(const HorseIdentifyMediator&) = delete;

private:
    HorseIdentifyView* Shown() const;

    Engine::Ref<HorseIdentifyView> view_;
    std::vector<Engine::Subscription> subscriptions_;
};

} // namespace Vek::Module::Horse
