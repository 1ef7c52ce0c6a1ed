#pragma once
// Connects the tavern window to the tavern model while the window exists: the gold
// recruit's countdown, the tavern state (also after a day has passed) and each recruit
// result, which deals its cards.

#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"

#include <vector>

namespace Vek::Module::Hero {

class HeroGrogshopModel;
class HeroGrogshopView;

class HeroGrogshopMediator {
public:
    HeroGrogshopMediator(HeroGrogshopView& view, HeroGrogshopModel& model);
    ~HeroGrogshopMediator();
    HeroGrogshopMediator(const HeroGrogshopMediator&) = delete;
    HeroGrogshopMediator& operator=(const HeroGrogshopMediator&) = delete;

private:
    Engine::Ref<HeroGrogshopView> view_;
    std::vector<Engine::Subscription> followed_;
};

} // namespace Vek::Module::Hero
