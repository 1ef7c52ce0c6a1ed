/*
 * Forwards two service signals to the assembly window for as long as the mediator lives. Both
 * handlers go through Open, which yields null once the window is gone or closing.
 */
#include "items/forge/AssembleMediator.h"

#include "engine/inject/FollowSignal.h"
#include "items/core/ItemSignals.h"
#include "items/forge/AssembleView.h"

namespace Vek::Module::Forge {

AssembleView* AssembleMediator::Open() const {
    AssembleView* view = view_.Get();
    return view && !view->IsToClose() ? view : nullptr;
}

AssembleMediator::AssembleMediator(AssembleView& view, const ForgeServices& services) : view_(&view) {
    Engine::FollowSignal(
        services.assembleChange,
        [this](int, int) {
            if (AssembleView* open = Open()) open->UpdateRedPoints();
        },
        remove_);
    Engine::FollowSignal(
        services.itemChange,
        [this] {
            if (AssembleView* open = Open()) open->UpdatePack();
        },
        remove_);
}

AssembleMediator::~AssembleMediator() {
    // The handlers capture this mediator, so both must be off their signals before it is
    // destroyed.
    for (auto& remove : remove_) remove();
}

} // namespace Vek::Module::Forge
