#pragma once
// The guild-war service in the type registry and the catalog the data initialisation
// starts it from.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::GuildWar {

void RegisterGuildWarInjectables(Engine::TypeRegistry& registry);

} // namespace Vek::Module::GuildWar
