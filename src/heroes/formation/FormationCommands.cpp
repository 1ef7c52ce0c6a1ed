/*
 * Passes the formation model's changes on to the views: Inject fetches the view signal and any
 * data from the injector, and Execute dispatches it, so Inject must run first. A signal that was
 * not found is skipped.
 */
#include "heroes/formation/FormationCommands.h"

#include "engine/inject/Injector.h"
#include "heroes/core/IHeroItems.h"
#include "heroes/formation/FormationModel.h"
#include "player/ContextSignal.h"

namespace Vek::Module::UIFormation {

void FormationChangeCommand::Inject(Engine::Injector& injector) {
    viewChange = Core::ContextSignal<FormationViewChangeSignal>(injector);
}

void FormationChangeCommand::Execute() {
    if (viewChange) viewChange->Dispatch();
}

void FormationTechChangeCommand::Inject(Engine::Injector& injector) {
    // With no int in the injector, techId keeps its value, 0 in a new command.
    if (auto id = injector.Get<int>()) techId = *id;
    techViewChange = Core::ContextSignal<FormationTechViewChangeSignal>(injector);
}

void FormationTechChangeCommand::Execute() {
    if (techViewChange) techViewChange->Dispatch(techId);
}

void FormationHeroChangeCommand::Inject(Engine::Injector& injector) {
    heroViewChange = Core::ContextSignal<FormationHeroViewChangeSignal>(injector);
    model = injector.Get<FormationModel>();
}

void FormationHeroChangeCommand::Execute() {
    if (heroViewChange) heroViewChange->Dispatch();
    Hero::IHeroItems::Current().UpdateFormationHero();
    // The model is needed only for its port, so without it the other two steps still run.
    if (model && model->ports.retainFightingAvatars) model->ports.retainFightingAvatars();
}

} // namespace Vek::Module::UIFormation
