#pragma once
// The leaderboard's entries for the client: its model in the type registry (and the
// catalog the data initialisation starts it from) and its components for the window
// templates.

namespace Vek::Engine {
class LuaState;
class TypeRegistry;
} // namespace Vek::Engine

namespace Vek::Module::Ranklist {

void RegisterRanklistInjectables(Engine::TypeRegistry& registry);
void RegisterRanklistTemplateComponents();
// The rank sprites for the scripts: RLRankNumControl.UpDateRankSp (control, rank) and
// RLRankNumControl.ClearRankSp (control), the control given as its object or component.
void BindRanklistHostClasses(Engine::LuaState& state);

} // namespace Vek::Module::Ranklist
