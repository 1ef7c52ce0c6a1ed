#pragma once
// Connects the break window to the hero list (its hero tab), to every pack change (its
// item tabs) and to the assembly count (its red point); none reaches a closing window.

#include "engine/scene/Object.h"

#include <functional>
#include <vector>

namespace Vek::Module::Forge {

class BreakView;
struct ForgeServices;

class BreakMediator {
public:
    BreakMediator(BreakView& view, const ForgeServices& services);
    ~BreakMediator();
    BreakMediator(const BreakMediator&) = delete;
    BreakMediator& operator=(const BreakMediator&) = delete;

private:
    BreakView* Open() const;
    void OnHeroChange();
    void OnPackChange();
    // The assembly watcher counted anew: the red point follows.
    void OnBreakChange();

    Engine::Ref<BreakView> view_;
    std::vector<std::function<void()>> remove_;
};

} // namespace Vek::Module::Forge
