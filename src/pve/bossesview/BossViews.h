#pragma once
// The boss windows' classes in the template component registry.

namespace Vek::Module::GemBoss {

void RegisterBossTemplateComponents();

} // namespace Vek::Module::GemBoss
