#pragma once
// The trial windows' template components.

namespace Vek::Module::Trial {

void RegisterTrialTemplateComponents();

} // namespace Vek::Module::Trial
