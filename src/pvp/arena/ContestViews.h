#pragma once
// The arena window classes by their template names.

namespace Vek::Module::NationWar {

void RegisterContestTemplateComponents();

} // namespace Vek::Module::NationWar
