#pragma once
// The bag's window components by template name.

namespace Vek::Module::Inventory {

void RegisterBagTemplateComponents();

} // namespace Vek::Module::Inventory
