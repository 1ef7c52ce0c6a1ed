#pragma once
// Registers the shop windows' components for the window templates.

namespace Vek::Module::Shop {

void RegisterShopTemplateComponents();

} // namespace Vek::Module::Shop
