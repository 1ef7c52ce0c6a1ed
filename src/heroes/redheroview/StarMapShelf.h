#pragma once
// The star maps a red-hero view keeps, one per layout: each is made from its template
// under the scale fitter on first use and kept; showing one hides the others.

#include "engine/scene/Object.h"

#include <memory>

#include <vector>

namespace Vek::Engine {
class GameObject;
class Material;
} // namespace Vek::Engine

namespace Vek::Module::Hero {

class ConstellationContainer;
class MeasueContainer;

class StarMapShelf {
public:
    // The templates are the children of `templates`; maps go under `fitter` (or `owner`).
    void Load(Engine::GameObject* templates, MeasueContainer* fitter, Engine::GameObject* owner);
    // Shows map `layout` with `camera`, fitted to the screen, under the sky of
    // `skyColour` (the last sky for a larger colour); null for an unknown layout.
    ConstellationContainer* Show(int layout, Engine::GameObject* camera, int skyColour);

    // Sky backgrounds by module colour (given by the window).
    std::vector<std::shared_ptr<Engine::Material>> skyboxM;

private:
    std::vector<Engine::GameObject*> containerObjs;
    std::vector<ConstellationContainer*> cContainers;
    Engine::Ref<MeasueContainer> measueContainer;
    Engine::GameObject* owner_ = nullptr;
};

} // namespace Vek::Module::Hero
