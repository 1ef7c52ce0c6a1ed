#include "items/forge/BreakMediator.h"

#include "items/core/ItemSignals.h"
#include "items/forge/AssembleView.h"
#include "items/forge/BreakView.h"

namespace Vek::Module::Forge {

namespace {

template <class Signal, class Handler>
void Follow(const std::shared_ptr<Signal>& signal, Handler handler,
            std::vector<std::function<void()>>& remove) {
    if (!signal) return;
    const Engine::ListenerId id = signal->AddListener(std::move(handler));
    remove.push_back([signal, id] { signal->RemoveListener(id); });
}

} // namespace

BreakView* BreakMediator::Open() const {
    BreakView* view = view_.Get();
    return view && !view->isToClose ? view : nullptr;
}

BreakMediator::BreakMediator(BreakView& view, const ForgeServices& services) : view_(&view) {
    Follow(
        services.heroListChange,
        [this] {
            if (BreakView* open = Open()) open->HeroListChange();
        },
        remove_);
    Follow(
        services.packChange,
        [this] {
            if (BreakView* open = Open()) open->ItemListChange();
        },
        remove_);
    Follow(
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
