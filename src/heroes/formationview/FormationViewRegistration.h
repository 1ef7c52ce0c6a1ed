#pragma once
// Names the formation screens' components for the window templates.

namespace Vek::Module::UIFormation {

void RegisterFormationViewTemplateComponents();

} // namespace Vek::Module::UIFormation
