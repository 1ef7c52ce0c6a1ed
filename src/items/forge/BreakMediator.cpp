/*
 * Forwards three service signals to the break window for as long as the mediator lives. Each
 * handler looks the window up anew through Open, so a signal that arrives when the window is gone
 * or closing does nothing.
 */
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
        services.heroListChange, [this] { OnHeroChange(); }, remove_);
    Engine::FollowSignal(
        services.packChange, [this] { OnPackChange(); }, remove_);
    // The signal's two numbers are ignored; the window only needs to know that the count changed.
    Engine::FollowSignal(
        services.assembleChange, [this](int, int) { OnBreakChange(); }, remove_);
}

void BreakMediator::OnHeroChange() {
    if (BreakView* open = Open()) open->HeroListChange();
}

void BreakMediator::OnPackChange() {
    if (BreakView* open = Open()) open->ItemListChange();
}

void BreakMediator::OnBreakChange() {
    if (BreakView* open = Open()) open->UpdateDot();
}

BreakMediator::~BreakMediator() {
    // The handlers capture this mediator, so they must be disconnected before it goes.
    for (auto& remove : remove_) remove();
}

} // namespace Vek::Module::Forge
