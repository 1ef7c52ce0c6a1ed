#pragma once
// The world root of the nation-war window: the hub through which the scene's parts reach
// each other (signals, model, service, controller, factory, map cities, main interface)
// and the loading counter of this entry. NationWarUtility holds the running world.

#include "core/Hook.h"
#include "nationwar/union/NationWarSignals.h"
#include "ui/framework/Hook.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Vek::Core {
class AssetManager;
}

namespace Vek::Engine {
class GameObject;
class UIPanel;
} // namespace Vek::Engine

namespace Vek::Module::NationWar {

class NationWarBundle;
class NationWarCity;
class NationWarMaster;
class NationWarModel;
class NationWarService;
class NationWarFactory;
class NationWarLoadingPanelView;
class NationWarMap;
class NationWarMiniMap;
struct NationWarCallVO;

// The loading counter of one entry: the panel shows (count - remain) / count.
struct NationWarAssetList {
    std::string tag = "NationWar";
    int count = 100;
    int remain = 85;
    bool isAsync = false;
    void Clear() {
        isAsync = true;
        remain = 0;
    }
};

class NationWar : public Engine::CloneableComponent<NationWar> {
public:
    NationWar() = default;
    NationWar(const NationWar& other) : CloneableComponent(other) {}

    NationWarSignals signals;
    NationWarService* service = nullptr;
    NationWarModel* model = nullptr;
    NationWarMaster* master = nullptr;
    NationWarFactory* creator = nullptr;
    // The map instance and its cities (made and bound by the factory), the main interface.
    Engine::GameObject* map = nullptr;
    NationWarMap* mapView = nullptr;
    // The layer whose drags move the map (its drag message holds the drag flag).
    Engine::GameObject* dragLayer = nullptr;
    // The figures' looks, loaded once for the scene through the asset loader.
    std::shared_ptr<NationWarBundle> bundle;
    Core::AssetManager* am = nullptr;
    NationWarMiniMap* miniMap = nullptr;
    std::vector<NationWarCity*> cities;
    Engine::GameObject* mainUI = nullptr;
    // The template of the action ring on a touched city.
    Engine::GameObject* enterCityView = nullptr;
    std::shared_ptr<NationWarAssetList> mAssetList;
    // The entry's loading panel, which follows the counter while the world loads.
    Engine::Ref<NationWarLoadingPanelView> loadingPanel;
    bool moveMap = true;
    // The own unit is outside the map's follow border.
    bool isOutOfScreen = false;
    bool isMapShown = false;
    // The window's panel; its view size is the window size every map border is made from.
    Engine::UIPanel* NationWarPanel = nullptr;
    // The window's size and the map's size (the map border's inputs).
    int panelWidth = 1280, panelHeight = 720;
    int mapWidth = 3840, mapHeight = 2816;

    NationWarCity* FindCity(int id) const;
    // A call's go button: a call elsewhere asks the server to answer it; in the own city
    // the call windows close and the city battle screen opens unless it is already up.
    void OnGoToClickCall(const NationWarCallVO& call);

protected:
    // Takes its sibling parts, as the world object carries them.
    void Awake() override;
    void OnDestroy() override;
};

struct NationWarUtility {
    static Core::Hook<NationWar*> world;
};

} // namespace Vek::Module::NationWar
