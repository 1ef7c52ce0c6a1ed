#pragma once
// The window and cell classes the campaign's templates name.

namespace Vek::Module::Dungeon {

void RegisterDungeonTemplateComponents();

} // namespace Vek::Module::Dungeon
