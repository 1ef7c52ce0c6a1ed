#pragma once
// The commands the binding description runs on the formation model's signals: each
// re-announces the change through its view signal; a confirmed team change also
// refreshes the fighting heroes' equipment marks and keeps their battle avatars loaded.

#include "heroes/formation/FormationSignals.h"

#include <memory>

namespace Vek::Engine {
class Injector;
}

namespace Vek::Module::UIFormation {

class FormationModel;

class FormationChangeCommand {
public:
    void Inject(Engine::Injector& injector);
    void Execute();
    std::shared_ptr<FormationViewChangeSignal> viewChange;
};

class FormationTechChangeCommand {
public:
    void Inject(Engine::Injector& injector);
    void Execute();
    int techId = 0;
    std::shared_ptr<FormationTechViewChangeSignal> techViewChange;
};

class FormationHeroChangeCommand {
public:
    void Inject(Engine::Injector& injector);
    void Execute();
    std::shared_ptr<FormationHeroViewChangeSignal> heroViewChange;
    std::shared_ptr<FormationModel> model;
};

} // namespace Vek::Module::UIFormation
