#pragma once
// The guild-war windows' and the camp map's classes, for the window templates.

namespace Vek::Module::GuildWar {

void RegisterGuildWarTemplateComponents();

} // namespace Vek::Module::GuildWar
