#pragma once
// The nobility window classes by their template names, and the ports they reach.

namespace Vek::Module::UI {
class UiWiring;
}

namespace Vek::Module::NationWar {

class NobilityManager;
class NobilityModel;

void RegisterNobilityTemplateComponents();
void PlugNobilityViews(NobilityManager& manager, NobilityModel& model, UI::UiWiring& ui);

} // namespace Vek::Module::NationWar
