#include "items/forge/BreakMediator.h"

#include "engine/inject/FollowSignal.h"
#include "items/core/ItemSignals.h"
#include "items/forge/AssembleView.h"
#include "items/forge/BreakView.h"

namespace Vek::Module::Forge {

BreakView* BreakMediator::Open() const {
    BreakView* view = view_.Get();
    return view && !view->IsToClose() ? view : nullptr;
}

BreakMediator::BreakMediator(BreakView& view, const ForgeServices& services) : view_(&view) {
    Engine::FollowSignal(
        services.heroListChange,
        [this] {
            if (BreakView* open = Open()) open->HeroListChange();
        },
        remove_);
    Engine::FollowSignal(
        services.packChange,
        [this] {
            if (BreakView* open = Open()) open->ItemListChange();
        },
        remove_);
    Engine::FollowSignal(
        services.assembleChange,
        [this](int, int) {
            if (BreakView* open = Open()) open->UpdateDot();
        },
        remove_);
}

BreakMediator::~BreakMediator() {
    for (auto& remove : remove_) remove();
}

} // namespace Vek::Module::Forge
