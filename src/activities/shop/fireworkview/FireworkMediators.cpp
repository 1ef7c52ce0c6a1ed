/*
 * Connects the model's signals to the three firework windows, so the model needs to know none of
 * them. Each mediator subscribes in its constructor and unsubscribes in its destructor, and each
 * handler looks its window up again before calling it.
 */
#include "activities/shop/fireworkview/FireworkMediators.h"

#include "activities/shop/firework/FireworkModel.h"
#include "activities/shop/fireworkview/FireworkFortressView.h"
#include "activities/shop/fireworkview/FireworkRankView.h"
#include "activities/shop/fireworkview/FireworkView.h"

namespace Vek::Module::Firework {
namespace {

template <class Signal, class Handler>
void Follow(std::vector<Engine::Subscription>& listeners, Signal& signal, Handler handler) {
    // Keeps the signal together with the listener's id, which is what Remove needs later.
    listeners.emplace_back(&signal, signal.AddListener(std::move(handler)));
}

void RemoveAll(std::vector<Engine::Subscription>& listeners) {
    for (Engine::Subscription& listener : listeners) listener.Remove();
    listeners.clear();
}

} // namespace

FireworkMediator::FireworkMediator(FireworkView& view, FireworkModel& fmodel) : view_(&view) {
    // The handlers capture this mediator, so they must not outlive it; the destructor's RemoveAll
    // sees to that.
    Follow(listeners_, *fmodel.mapUpdateSignal, [this] {
        if (FireworkView* shown = view_.Get()) shown->RefreshMap();
    });
    Follow(listeners_, *fmodel.rankChangeSignal, [this] {
        if (FireworkView* shown = view_.Get()) shown->UpdateMole();
    });
    Follow(listeners_, *fmodel.fortressClearSignal, [this](NodeInfo* node) {
        if (FireworkView* shown = view_.Get()) shown->PlayPassAnimation(node);
    });
}

FireworkMediator::~FireworkMediator() { RemoveAll(listeners_); }

FireworkFortressMediator::FireworkFortressMediator(FireworkFortressView& view, FireworkModel& fmodel)
    : view_(&view) {
    // The full redraw and the lighter status change arrive on separate signals, so a beaten guard
    // does not rebuild the window.
    Follow(listeners_, *fmodel.fortressSignal, [this](NodeInfo* node) {
        if (FireworkFortressView* shown = view_.Get()) shown->UpdateView(node);
    });
    Follow(listeners_, *fmodel.fortressUpdateSignal, [this](NodeInfo* node) {
        if (FireworkFortressView* shown = view_.Get()) shown->UpdateStatus(node);
    });
}

FireworkFortressMediator::~FireworkFortressMediator() { RemoveAll(listeners_); }

FireworkRankMediator::FireworkRankMediator(FireworkRankView& rankview, FireworkModel& fmodel)
    : view_(&rankview) {
    const auto update = [this] {
        if (FireworkRankView* shown = view_.Get()) shown->UpdateView();
    };
    Follow(listeners_, *fmodel.rankListSignal, update);
    Follow(listeners_, *fmodel.rankChangeSignal, update);
    // Comes after both subscriptions: a list already known is announced at once, and the window
    // would miss it otherwise.
    fmodel.RequestPasses();
}

FireworkRankMediator::~FireworkRankMediator() { RemoveAll(listeners_); }

} // namespace Vek::Module::Firework
