#pragma once
// The drawn figures of the map's lords, carts and barbarians: each figure carries the
// avatar pictures of the battle presentation on its parts; these give them their looks
// from the scene's bundle and their action.

#include <memory>
#include <string>

namespace Vek::Engine {
class GameObject;
class Material;
} // namespace Vek::Engine

namespace Vek::Module::Battle {
class AvatarData;
}

namespace Vek::Module::NationWar {

// Every avatar picture of the figure plays `action` of `looks` (none: it keeps its
// template look).
void DressFigure(Engine::GameObject* figure, const std::shared_ptr<Battle::AvatarData>& looks,
                 const std::string& action);
// Every avatar picture of the figure plays `action` from now on.
void ShowFigureAction(Engine::GameObject* figure, const std::string& action);
// Every avatar picture of the figure draws with `material` (a dead lord's grey look, or
// the plain one back).
void SetFigureMaterial(Engine::GameObject* figure, const std::shared_ptr<Engine::Material>& material);
// Every avatar picture of the figure draws at `depth` among the map's widgets, and the
// figure node's own widget, if any, takes that depth too.
void SetFigureDepth(Engine::GameObject* figure, int depth);

} // namespace Vek::Module::NationWar
