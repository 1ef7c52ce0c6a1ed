#pragma once
// The window classes the guild templates name.

namespace Vek::Module::Guild {

void RegisterGuildTemplateComponents();

} // namespace Vek::Module::Guild
