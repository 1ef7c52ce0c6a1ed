#pragma once
// The farm's window components by template name.

namespace Vek::Module::Farmland {

void RegisterFarmTemplateComponents();

} // namespace Vek::Module::Farmland
