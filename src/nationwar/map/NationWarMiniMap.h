#pragma once
// The minimap's geometry as the map reads it: the clipping panel's size, clip softness
// and clip offset, and the viewport rectangle that shows which part of the map the
// window looks at, kept inside the panel. A click on the minimap moves the rectangle and
// the world map there; dragging the rectangle moves the world map after it, once a frame.

#include "core/Hook.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Vector.h"
#include "platform/ScreenManager.h"

#include <array>
#include <map>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::NationWar {

class NationWar;
class NationWarMiniCity;

class NationWarMiniMap : public Engine::CloneableComponent<NationWarMiniMap> {
public:
    NationWarMiniMap() = default;
    NationWarMiniMap(const NationWarMiniMap& other)
        : CloneableComponent(other),
          panelWidth(other.panelWidth),
          panelHeight(other.panelHeight),
          softnessX(other.softnessX),
          softnessY(other.softnessY),
          clipOffset(other.clipOffset),
          mapWidth(other.mapWidth),
          mapHeight(other.mapHeight) {}

    NationWar* world = nullptr;
    // The viewport rectangle and its size in minimap units.
    Engine::GameObject* Rectangle = nullptr;
    float rectangleWidth = 0, rectangleHeight = 0;
    float panelWidth = 240, panelHeight = 176;
    float softnessX = 0, softnessY = 0;
    Engine::Vector3 clipOffset = Engine::Vector3::Zero();
    Engine::GameObject* playerLocation = nullptr;
    Engine::GameObject* Mini_Boss = nullptr;
    // The world point of the last click on the mini map.
    Engine::Vector3 mLastPos = Engine::Vector3::Zero();

    // Shows the mini-map picture ("map", when the template has one apart) and the panel.
    void Show();

    // The city markers under "cityContanier" by city id.
    std::map<int, Engine::Ref<NationWarMiniCity>> cities;
    void LoadCities();

    // The world map's size in map units.
    float mapWidth = 3840, mapHeight = 2816;

    // The rectangle's limits: minimum x, maximum x, minimum y, maximum y. The sizes are
    // whole units halved with integer division, the softness cut off at both edges.
    std::array<float, 4> miniBorder() const;
    // World-map units per mini-map unit.
    float xfactor() const;
    float yfactor() const;
    // The world-map position under a point of the mini map.
    Engine::Vector3 MiniToMap(Engine::Vector3 local) const;
    // A click at a screen point (kept within the screen's width): the rectangle goes there
    // (kept in its area) and the world map follows.
    void SetRectanglePosition(Engine::Vector2 screen);
    // The same for a point local to the mini map.
    void PlaceRectangle(Engine::Vector3 local);
    // The drag flag of the rectangle's touch receiver.
    bool isDrag() const;
    void isDrag(bool dragged);
    // Whether the screen has a notch: the panel and its picture then keep clear of it.
    static inline Core::Hook<bool()> notched{Core::ScreenManager::IsIPhoneX};

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    // Moves the left and right anchor offsets of the panel and of the picture by the notch.
    void ApplyNotchMargin();
};

} // namespace Vek::Module::NationWar
