#pragma once
// The drawn figures of the map's lords, carts and barbarians: each figure carries the
// avatar pictures of the battle presentation on its parts; these give them their looks
// from the scene's bundle and their action.

#include <memory>
#include <string>

namespace Vek::Engine {
class GameObject;
}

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

} // namespace Vek::Module::NationWar
