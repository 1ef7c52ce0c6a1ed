#pragma once
// The window classes the worship templates name.

namespace Vek::Module::Worship {

void RegisterWorshipTemplateComponents();

} // namespace Vek::Module::Worship
