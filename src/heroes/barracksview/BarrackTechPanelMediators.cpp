/*
 * Forwards the service's signals to the two barracks windows for as long as each mediator lives.
 * Each listener looks its window up again through a reference and drops the signal if the window
 * is gone or has not started. The technology window rebuilds or redraws its sheets, while the
 * level-up window reacts only to its own technology.
 */
#include "heroes/barracksview/BarrackTechPanelMediators.h"

#include "heroes/barracks/BarrackTechService.h"
#include "heroes/barracks/BarrackTechSignal.h"
#include "heroes/barracksview/BarrackTechPanelView.h"
#include "heroes/barracksview/BarrackTechUpLevelPanelView.h"

namespace Vek::Module::BarrackTech {

BarrackTechPanelMediator::BarrackTechPanelMediator(BarrackTechPanelView& shown, BarrackTechService& service)
    : view(&shown),
      barrackTechInitSignal(service.initSignal),
      barrackTechVOChangeSignal(service.voChangeSignal) {
    // Before the window has started its sheets do not exist yet: its first show builds them.
    const auto started = [this]() -> BarrackTechPanelView* {
        BarrackTechPanelView* window = view.Get();
        return window && window->IsHadStarted() ? window : nullptr;
    };
    // A service without this signal leaves the subscription empty. The listener reaches the
    // mediator through the captured this, so it must be removed before the mediator dies.
    if (barrackTechInitSignal)
        inits_ =
            Engine::Subscription(barrackTechInitSignal.get(), barrackTechInitSignal->AddListener([started] {
                if (BarrackTechPanelView* window = started()) window->BuildSheets();
            }));
    if (barrackTechVOChangeSignal)
        changes_ = Engine::Subscription(barrackTechVOChangeSignal.get(),
                                        barrackTechVOChangeSignal->AddListener([started](BarrackTechVO* vo) {
                                            if (BarrackTechPanelView* window = started())
                                                window->OnLevelChange(vo);
                                        }));
}

BarrackTechPanelMediator::~BarrackTechPanelMediator() {
    // The subscriptions were given raw signal pointers; the shared pointers held as members keep
    // both signals alive until the listeners are off.
    inits_.Remove();
    changes_.Remove();
}

BarrackTechUpLevelPanelMediator::BarrackTechUpLevelPanelMediator(BarrackTechUpLevelPanelView& shown,
                                                                 BarrackTechService& service)
    : view(&shown), barrackTechVOChangeSignal(service.voChangeSignal) {
    if (barrackTechVOChangeSignal)
        changes_ =
            Engine::Subscription(barrackTechVOChangeSignal.get(),
                                 barrackTechVOChangeSignal->AddListener([this](BarrackTechVO* changed) {
                                     BarrackTechUpLevelPanelView* window = view.Get();
                                     // Technologies are matched by id, so the signal may carry a
                                     // different object for the same technology.
                                     if (window && window->IsHadStarted() && changed && window->Vo() &&
                                         changed->id == window->Vo()->id)
                                         window->updateView();
                                 }));
}

BarrackTechUpLevelPanelMediator::~BarrackTechUpLevelPanelMediator() { changes_.Remove(); }

} // namespace Vek::Module::BarrackTech
