#pragma once
// The trial windows' template components, and the windows with their mediators and the
// signals with their commands under the names the binding description pairs them by.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::Trial {

void RegisterTrialTemplateComponents();
void RegisterTrialMediation(Engine::TypeRegistry& registry);

} // namespace Vek::Module::Trial
