/*
 * Turns a map asset into an inactive template, places an active copy of it in the battle world and
 * sizes the battle camera. Loading gathers the copy's borders, and from then on LateUpdate
 * compares them with the camera once a frame. A border whose visibility changed calls its
 * listener, which passes the new state to CameraControl. That listener is attached both on start
 * and on load, so it is in place whichever of the two comes last.
 */
#include "battle/view/BattleMapControl.h"

#include "battle/view/CameraControl.h"
#include "core/Debugger.h"
#include "engine/bundle/Asset.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/UIRoot.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Vek::Module::Battle {

namespace {
constexpr float kAspectThreshold = 1.5f;
constexpr float kBaseSize = 8.0f;
constexpr float kBorderWidth = 1.5f;
const Engine::Color kGround{0.36f, 0.45f, 0.25f, 1.0f};
const Engine::Color kBorder{0.30f, 0.20f, 0.12f, 1.0f};

Engine::SpriteRenderer* Flat(Engine::GameObject* object, Engine::Vector2 size, Engine::Color color,
                             int order) {
    auto* sprite = object->AddComponent<Engine::SpriteRenderer>();
    sprite->sprite = object->Name();
    sprite->size = size;
    sprite->pivot = {0.5f, 0.5f};
    sprite->color = color;
    sprite->sortingOrder = order;
    return sprite;
}
} // namespace

// Tests depth and the horizontal range but not the vertical one, so a border above or below the
// screen still counts as visible. visible_ starts false, so a border that begins off screen makes
// no call until it first comes into view.
void mapBorder::Watch(const Engine::Camera& camera) {
    const Engine::Vector3 at = camera.WorldToScreenPoint(GetGameObject()->Position());
    const Engine::Vector2 screen = Engine::UIRoot::ScreenSize();
    const bool now = at.z > 0.0f && at.x >= 0.0f && at.x <= screen.x;
    if (now == visible_) return;
    visible_ = now;
    if (onVisible) onVisible(now);
}

Engine::GameObject* BattleMapData::FromAsset(const Engine::Asset& asset) {
    const auto* text = dynamic_cast<const Engine::TextAsset*>(&asset);
    // Parsing runs with exceptions off: malformed text gives a discarded value that is not an
    // object, so it ends in the same warning and null result as a wrong asset type or a missing
    // size.
    const auto json =
        text != nullptr ? nlohmann::json::parse(text->text(), nullptr, false) : nlohmann::json();
    const auto size = json.is_object() ? json.value("size", nlohmann::json()) : nlohmann::json();
    if (!size.is_array() || size.size() != 2 || !size[0].is_number() || !size[1].is_number() ||
        !(size[0].get<float>() > 0.0f) || !(size[1].get<float>() > 0.0f)) {
        Core::Debugger::LogWarning("BattleMapData: the map asset " + asset.Name() + " has no readable size");
        return nullptr;
    }
    const float width = size[0].get<float>(), depth = size[1].get<float>();
    Engine::GameObject* root = Engine::GameObject::Create("MapPrefab_" + asset.Name());
    auto* data = root->AddComponent<BattleMapData>();
    data->map.id = json.value("map", 0);
    data->map.isCameraMove = json.value("cameraMove", false);
    data->map.mapPrefab = root;
    // The ground lies under the field the anchors span; a border stands at each end.
    Engine::GameObject* ground = Engine::GameObject::Create("ground", root);
    // For a width of 20 the ground is centred at x = 7 and 40 wide, from -13 to 27. The borders
    // stand at -10 and 24, which leaves 3 units of ground beyond both.
    ground->SetLocalPosition({width * 0.35f, 0.0f, depth * 0.4f});
    Flat(ground, {width * 2.0f, depth * 3.0f}, kGround, -10);
    for (const float x : {-width * 0.5f, width * 1.2f}) {
        Engine::GameObject* border = Engine::GameObject::Create("border", root);
        border->SetLocalPosition({x, 0.0f, depth * 0.4f});
        Flat(border, {kBorderWidth, depth * 3.0f}, kBorder, -9);
        border->AddComponent<mapBorder>();
    }
    root->SetActive(false); // a template: LoadMap places copies
    return root;
}

void BattleMapControl::Begin() {
    if (cameraControl == nullptr) cameraControl = GetGameObject()->GetComponent<CameraControl>();
    if (cameraControl != nullptr)
        for (mapBorder* border : borders)
            if (border != nullptr)
                border->onVisible = [control = cameraControl](bool on) { control->CanMoveCamera(on); };
    SetCameraSize();
}

void BattleMapControl::LateUpdate() {
    if (MainCamera == nullptr) return;
    for (mapBorder* border : borders)
        if (border != nullptr) border->Watch(*MainCamera);
}

void BattleMapControl::LoadMap(const BattleMapData::Map& map, Engine::GameObject* parent) {
    if (map.mapPrefab == nullptr) return;
    Engine::GameObject* copy = Engine::Object::Instantiate(*map.mapPrefab);
    copy->SetName("Map");
    if (mapContainer != nullptr) {
        // The old children go before the copy is attached, or the copy would be destroyed with
        // them. The first call instead adopts parent as the container and leaves its children
        // alone; later calls ignore parent.
        for (Engine::GameObject* child : mapContainer->Children()) Engine::Object::Destroy(child);
    } else {
        mapContainer = parent;
    }
    copy->SetParent(mapContainer);
    copy->SetLocalPosition({});
    copy->SetLocalScale({1.0f, 1.0f, 1.0f});
    // The copy takes over the template's inactive state, so it has to be switched on here.
    copy->SetActive(true);
    borders = copy->GetComponentsInChildren<mapBorder>(true);
    Core::Debugger::Log(
        "BattleMapControl: map " + std::to_string(map.id) +
        (map.isCameraMove ? " loaded, the camera follows the battle" : " loaded, the camera stays"));
    if (cameraControl != nullptr) {
        cameraControl->Enable(map.isCameraMove);
        for (mapBorder* border : borders)
            border->onVisible = [control = cameraControl](bool on) { control->CanMoveCamera(on); };
    }
}

void BattleMapControl::SetCameraSize() {
    if (MainCamera == nullptr) return;
    const Engine::Vector2 screen = Engine::UIRoot::ScreenSize();
    // A screen height of zero is treated as the threshold aspect, which avoids the division and
    // gives the base size.
    const float aspect = screen.y > 0.0f ? screen.x / screen.y : kAspectThreshold;
    if (aspect <= kAspectThreshold) {
        MainCamera->orthographicSize = kBaseSize;
        return;
    }
    // Size times aspect stays 14 on wide screens: 1920 by 1080 gives 7.875.
    MainCamera->orthographicSize = 14.0f * screen.y / screen.x;
    if (cameraControl != nullptr) {
        // n is the length of (1, 0.5), so the direction passed on has length 1, about (0.894,
        // 0.447, 0).
        const float n = std::sqrt(1.25f);
        cameraControl->SetMoveDirection({1.0f / n, 0.5f / n, 0.0f});
    }
}

} // namespace Vek::Module::Battle
