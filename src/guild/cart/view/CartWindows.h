#pragma once
// The escort-cart window's classes, for the window templates.

namespace Vek::Module::Cart {

void RegisterCartTemplateComponents();

} // namespace Vek::Module::Cart
