#pragma once
// Registers the guild clash's service with the start-up catalogue.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::GuildPlunder {

void RegisterGuildPldInjectables(Engine::TypeRegistry& registry);

} // namespace Vek::Module::GuildPlunder
