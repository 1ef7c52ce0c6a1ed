#pragma once
// Connects the assembly window to the assembly count (its red points) and to every
// applied item change (its lists); neither reaches a closing window.

#include "engine/scene/Object.h"

#include <functional>
#include <vector>

namespace Vek::Module::Forge {

class AssembleView;
struct ForgeServices;

class AssembleMediator {
public:
    AssembleMediator(AssembleView& view, const ForgeServices& services);
    ~AssembleMediator();
    AssembleMediator(const AssembleMediator&) = delete;
    AssembleMediator& operator=(const AssembleMediator&) = delete;

private:
    AssembleView* Open() const;

    Engine::Ref<AssembleView> view_;
    std::vector<std::function<void()>> remove_;
};

} // namespace Vek::Module::Forge
