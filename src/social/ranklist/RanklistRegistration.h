#pragma once
// The leaderboard's entries for the client: its model in the type registry (and the
// catalog the data initialisation starts it from) and its components for the window
// templates.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::Ranklist {

void RegisterRanklistInjectables(Engine::TypeRegistry& registry);
void RegisterRanklistTemplateComponents();

} // namespace Vek::Module::Ranklist
