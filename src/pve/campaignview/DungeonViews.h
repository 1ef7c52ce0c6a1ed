#pragma once
// The window and cell classes the campaign's templates name, and the windows with their
// mediators under the names the binding description pairs them by.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::Dungeon {

void RegisterDungeonTemplateComponents();
void RegisterDungeonMediation(Engine::TypeRegistry& registry);

} // namespace Vek::Module::Dungeon
