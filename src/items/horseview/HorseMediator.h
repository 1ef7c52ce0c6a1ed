#pragma once
// Connects the horse window to what it follows while it exists: a ridden horse that
// changed its id, the horse and soul changes of the heroes, the pack changes, and the
// relations' horse binding.

#include "engine/scene/Object.h"

#include <functional>
#include <vector>

namespace Vek::Module::Horse {

class HorseView;
struct HorseWindowServices;

class HorseMediator {
public:
    HorseMediator(HorseView& view, const HorseWindowServices& services);
    ~HorseMediator();
    HorseMediator(const HorseMediator&) = delete;
    HorseMediator& operator=(const HorseMediator&) = delete;

private:
    HorseView* Shown() const;

    Engine::Ref<HorseView> view_;
    std::vector<std::function<void()>> remove_;
};

} // namespace Vek::Module::Horse
