#pragma once
// The window classes the VIP library's templates name.

namespace Vek::Module::Vip {

void RegisterVipTemplateComponents();

} // namespace Vek::Module::Vip
