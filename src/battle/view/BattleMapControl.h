#pragma once
// Loads the battle's map into the battle world (its ground and its borders), sizes the
// battle camera for the screen's aspect ratio, switches the camera's following on or
// off per map and stops the camera while a map border is on screen.

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Engine {
class Asset;
class Camera;
class GameObject;
} // namespace Vek::Engine

namespace Vek::Module::Battle {

class CameraControl;

// A map border: tells its listener when it comes on screen (true) and leaves it (false).
class mapBorder : public Engine::CloneableComponent<mapBorder> {
public:
    std::string_view TypeName() const override { return "mapBorder"; }
    std::function<void(bool)> onVisible;
    // Compares its place with the camera's view and calls back on a change.
    void Watch(const Engine::Camera& camera);

private:
    bool visible_ = false;
};

class BattleMapData : public Engine::CloneableComponent<BattleMapData> {
public:
    struct Map {
        std::int32_t id = 0;
        // The map scene: what LoadMap copies under the world.
        Engine::GameObject* mapPrefab = nullptr;
        bool isCameraMove = false;
    };
    std::string_view TypeName() const override { return "BattleMapData"; }
    Map map;

    // Builds the map object of a map asset (JSON: "map" id, "size" [width, depth],
    // "cameraMove"): a ground and a border at each end. None for a bad asset.
    static Engine::GameObject* FromAsset(const Engine::Asset& asset);
};

class BattleMapControl : public Engine::CloneableComponent<BattleMapControl> {
public:
    static constexpr int TARGET_WIDTH = 960;
    static constexpr int TARGET_HEIGHT = 640;
    static constexpr int PIXELS_TO_UNITS = 40;
    std::string_view TypeName() const override { return "BattleMapControl"; }

    CameraControl* cameraControl = nullptr;
    Engine::Camera* MainCamera = nullptr;
    std::vector<mapBorder*> borders;
    Engine::GameObject* mapContainer = nullptr;

    // The start: the camera control of this object when unset, the borders wired to it,
    // the camera sized.
    void Begin();
    void LoadMap(const BattleMapData::Map& map, Engine::GameObject* parent);
    // Size 8 up to the design aspect 1.5; wider screens keep 14 units of width and
    // move the camera along (1, 0.5, 0).
    void SetCameraSize();

protected:
    void Start() override { Begin(); }
    void LateUpdate() override;
};

} // namespace Vek::Module::Battle
