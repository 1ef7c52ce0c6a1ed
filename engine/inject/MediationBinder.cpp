/*
 * Keeps two maps: mediator classes by view type, and live mediators by view address. RegisterView
 * reads the first to fill the second, and RemoveView takes an entry out again. Unbind changes only
 * the first, so mediators already attached stay until their view is removed or the binder is
 * destroyed.
 */
#include "engine/inject/MediationBinder.h"

#include "engine/inject/InjectionBinder.h"

#include <algorithm>

namespace Vek::Engine {

MediationBinder::~MediationBinder() {
    while (!attached_.empty()) RemoveView(attached_.begin()->first);
}

void MediationBinder::Bind(TypeId view, const ClassInfo& mediator) {
    auto& list = mediatorsByView_[view];
    if (std::find(list.begin(), list.end(), &mediator) == list.end()) list.push_back(&mediator);
}

void MediationBinder::Unbind(TypeId view) { mediatorsByView_.erase(view); }

void MediationBinder::RegisterView(TypeId viewType, void* view) {
    auto binding = mediatorsByView_.find(viewType);
    if (!view || binding == mediatorsByView_.end() || attached_.contains(view)) return;
    const InjectArgument self{viewType, view};
    std::vector<Attached> mediators;
    for (const ClassInfo* cls : binding->second) {
        std::shared_ptr<void> mediator = injection_.Create(*cls, std::span(&self, 1));
        if (mediator) mediators.push_back(Attached{cls, std::move(mediator)});
    }
    // Stored before any onRegister runs, so a nested RegisterView of this view returns early and a
    // nested RemoveView finds its mediators.
    auto& stored = attached_[view];
    stored = std::move(mediators);
    // Copy: OnRegister may register or remove other views.
    const std::vector<Attached> registered = stored;
    for (const Attached& a : registered) {
        if (a.cls->onRegister) a.cls->onRegister(a.mediator.get());
    }
}

void MediationBinder::RemoveView(const void* view) {
    auto it = attached_.find(view);
    if (it == attached_.end()) return;
    // Taken out of the map before the calls, so an onRemove that removes the same view again finds
    // nothing and no mediator is told twice.
    std::vector<Attached> mediators = std::move(it->second);
    attached_.erase(it);
    for (const Attached& a : mediators) {
        if (a.cls->onRemove) a.cls->onRemove(a.mediator.get());
    }
}

std::size_t MediationBinder::MediatorCount(const void* view) const {
    auto it = attached_.find(view);
    return it == attached_.end() ? 0 : it->second.size();
}

} // namespace Vek::Engine
