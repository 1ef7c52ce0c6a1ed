/*
 * Binds three farm signals to the farm window from construction to destruction. Each handler asks
 * Shown first, so a signal arriving while the window is inactive is dropped; the window catches up
 * by redrawing itself when it is next shown.
 */
#include "items/horseview/HorseIdentifyMediator.h"

#include "engine/scene/GameObject.h"
#include "items/horses/HorseFarmItem.h"
#include "items/horses/HorseSignals.h"
#include "items/horseview/HorseIdentifyView.h"

namespace Vek::Module::Horse {

namespace {
// A null signal is skipped, leaving just that reaction unconnected.
template <class SignalPtr, class Handler>
void Follow(const SignalPtr& signal, Handler handler, std::vector<Engine::Subscription>& into) {
    if (signal) into.emplace_back(signal.get(), signal->AddListener(std::move(handler)));
}
} // namespace

HorseIdentifyView* HorseIdentifyMediator::Shown() const {
    HorseIdentifyView* view = view_.Get();
    return view && view->GetGameObject()->ActiveInHierarchy() ? view : nullptr;
}

HorseIdentifyMediator::HorseIdentifyMediator(HorseIdentifyView& view, HorseFarmItem& farm) : view_(&view) {
    Follow(
        farm.updateHorseFarmSignal,
        [this] {
            if (HorseIdentifyView* shown = Shown()) shown->ShowPanel();
        },
        subscriptions_);
    Follow(
        farm.horseIdentifySuccessSignal,
        [this] {
            if (HorseIdentifyView* shown = Shown()) shown->IdentifyHorseSuccess();
        },
        subscriptions_);
    Follow(
        farm.horseSummonSuccessSignal,
        [this] {
            if (HorseIdentifyView* shown = Shown()) shown->ShowHorseModel(true);
        },
        subscriptions_);
}

// The handlers capture this, so they have to be removed before the mediator's members go.
HorseIdentifyMediator::~HorseIdentifyMediator() {
    for (Engine::Subscription& subscription : subscriptions_) subscription.Remove();
}

} // namespace Vek::Module::Horse
