#pragma once
// Names the treasure windows' components for the window templates.

namespace Vek::Module {

void RegisterPreciousTemplateComponents();

} // namespace Vek::Module
