#pragma once
// Builds the world once the server's city list is in: binds every map city to its record,
// computes the map border, makes the own unit and centres the map on it, activates the
// map, and raises the end of loading one frame later.

#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "ui/framework/MView.h"

namespace Vek::Module::NationWar {

class NationWar;
class NationWarModel;

class NationWarFactory : public Engine::CloneableComponent<NationWarFactory, UI::MView> {
public:
    NationWarFactory() = default;
    NationWarFactory(const NationWarFactory& other) : CloneableComponent(other) {}

    NationWar* world = nullptr;
    NationWarModel* model = nullptr;

    void Setup();
    // The build without the deferred end of loading (tests raise it themselves).
    void LoadAssetAvatar();
    void OnLoadFromServerFinished();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine OnLoadingFinished();
    int loadListener_ = 0;
    // The world as it was at set-up: it may be freed first when the world object goes.
    Engine::Ref<NationWar> worldAlive_;
};

} // namespace Vek::Module::NationWar
