#pragma once
// Names the guild clash's window classes for the window templates.

namespace Vek::Module::GuildPlunder {

void RegisterGuildPldTemplateComponents();

} // namespace Vek::Module::GuildPlunder
