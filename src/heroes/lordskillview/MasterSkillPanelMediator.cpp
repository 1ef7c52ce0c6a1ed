/*
 * Listens to three service signals on the window's behalf and turns them into rebuilds, redraws or
 * the icon flight. Each listener goes through one shared check that the window is still there and
 * has started, so signals arriving earlier are ignored. The subscriptions live as long as the
 * mediator.
 */
#include "heroes/lordskillview/MasterSkillPanelMediator.h"

#include "heroes/lordskills/MasterSkillService.h"
#include "heroes/lordskills/MasterSkillSignals.h"
#include "heroes/lordskillview/MasterSkillPanelView.h"

namespace Vek::Module::MasterSkill {

MasterSkillPanelMediator::MasterSkillPanelMediator(MasterSkillPanelView& shown, MasterSkillService& service)
    : view(&shown),
      masterSkillInitSignal(service.initSignal),
      masterSkillUpdateSignal(service.updateSignal),
      masterSkillEquipSignal(service.equipSignal) {
    // Before the window has started its sheets do not exist yet: its first show builds them.
    const auto started = [this]() -> MasterSkillPanelView* {
        // The reference may have gone empty since subscribing, so it is resolved at each signal
        // instead of being captured as a pointer.
        MasterSkillPanelView* window = view.Get();
        return window && window->IsHadStarted() ? window : nullptr;
    };
    // A full state replaces the records the cells point at: the sheets are rebuilt.
    if (masterSkillInitSignal)
        inits_ =
            Engine::Subscription(masterSkillInitSignal.get(), masterSkillInitSignal->AddListener([started] {
                if (MasterSkillPanelView* window = started()) {
                    window->BuildSheets();
                    window->BuildSlots();
                }
            }));
    if (masterSkillUpdateSignal)
        updates_ = Engine::Subscription(masterSkillUpdateSignal.get(),
                                        masterSkillUpdateSignal->AddListener([started] {
                                            if (MasterSkillPanelView* window = started())
                                                window->RedrawCells();
                                        }));
    if (masterSkillEquipSignal)
        equips_ =
            Engine::Subscription(masterSkillEquipSignal.get(), masterSkillEquipSignal->AddListener([started] {
                if (MasterSkillPanelView* window = started()) window->PlayFlight();
            }));
}

MasterSkillPanelMediator::~MasterSkillPanelMediator() {
    // The listeners hold this mediator's address through the captured check, so they are removed
    // before its fields go away.
    inits_.Remove();
    updates_.Remove();
    equips_.Remove();
}

} // namespace Vek::Module::MasterSkill
