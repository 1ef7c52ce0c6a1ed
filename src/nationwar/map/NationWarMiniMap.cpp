/*
 * Ties the viewport rectangle on the minimap to the position of the world map. A click or a
 * finished drag step ends in PlaceRectangle, which keeps the rectangle within miniBorder, converts
 * its place with MiniToMap and hands the result to the world's master. City markers are gathered
 * from the container's children into a lookup by city id, once the marker templates have been
 * hidden.
 */
#include "nationwar/map/NationWarMiniMap.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"
#include "nationwar/map/DragMessage.h"
#include "nationwar/map/NationWarMaster.h"
#include "nationwar/map/NationWarMiniCity.h"
#include "nationwar/map/NationWarWorld.h"
#include "platform/ScreenManager.h"

#include <algorithm>

namespace Vek::Module::NationWar {
namespace {

// Drops the fraction toward zero, so 175.9 gives 175; the border is computed from these whole
// sizes.
int Whole(float value) { return static_cast<int>(value); }

} // namespace

void NationWarMiniMap::Awake() {
    Engine::UIEventListener::Get(GetGameObject())->onClick = {
        [this](Engine::GameObject*) { SetRectanglePosition(Engine::UICamera::lastEventPosition()); }, this,
        "OnClick"};
}

// When the panel itself is the widget found for the picture, the second entry becomes null, since
// one widget inset twice would move by double the notch.
void NationWarMiniMap::ApplyNotchMargin() {
    Engine::GameObject* self = GetGameObject();
    Engine::UIWidget* panel = self->GetComponent<Engine::UIWidget>();
    Engine::UIWidget* picture = self->GetComponentAt<Engine::UIWidget>("map");
    for (Engine::UIWidget* widget : {panel, picture == panel ? nullptr : picture})
        if (widget) Core::ScreenManager::InsetFromNotch(*widget);
}

// The templates are hidden before the container check, so they stay off screen even when there are
// no cities to load.
void NationWarMiniMap::Start() {
    if (notched && notched()) ApplyNotchMargin();
    for (const char* markerTemplate :
         {"Mini_Soldier", "Mini_Cart", "Mini_Box", "Mini_Spot", "Mini_Call", "Mini_Group"})
        if (Engine::GameObject* marker = GetGameObject()->FindChild(markerTemplate)) marker->SetActive(false);
    if (!GetGameObject()->FindChild("cityContanier")) {
        Core::Debugger::LogWarning("Nation war mini map lose city contanier!");
        return;
    }
    // Markers already registered by an earlier LoadCities call are kept.
    if (cities.empty()) LoadCities();
}

void NationWarMiniMap::Show() {
    if (Engine::GameObject* picture = GetGameObject()->FindChild("map")) picture->SetActive(true);
    GetGameObject()->SetActive(true);
}

// The rectangle has already been moved by the drag; placing it again at its own position applies
// the limits and moves the world map. Clearing the flag afterwards makes the next frame idle
// unless a new drag sets it.
void NationWarMiniMap::LateUpdate() {
    if (!isDrag() || !Rectangle) return;
    PlaceRectangle(Rectangle->LocalPosition());
    isDrag(false);
}

bool NationWarMiniMap::isDrag() const {
    const DragMessage* drag = Rectangle ? Rectangle->GetComponent<DragMessage>() : nullptr;
    return drag && drag->isDrag;
}

void NationWarMiniMap::isDrag(bool dragged) {
    if (DragMessage* drag = Rectangle ? Rectangle->GetComponent<DragMessage>() : nullptr)
        drag->isDrag = dragged;
}

void NationWarMiniMap::LoadCities() {
    Core::Debugger::Log("===>Start to load cities!");
    Engine::GameObject* container = GetGameObject()->FindChild("cityContanier");
    if (!container) {
        Core::Debugger::LogError("=====>City container is null!");
        return;
    }
    for (Engine::GameObject* child : container->Children())
        if (auto* city = child->GetComponent<NationWarMiniCity>())
            cities[city->id] = Engine::Ref<NationWarMiniCity>(city);
}

// With a 240 by 176 panel, no softness, no offset and a 60 by 40 rectangle, x runs from -120 + 30
// = -90 to 90 and y from -88 + 20 = -68 to 68.
std::array<float, 4> NationWarMiniMap::miniBorder() const {
    const int pw = Whole(panelWidth), ph = Whole(panelHeight), sx = Whole(softnessX), sy = Whole(softnessY);
    const int rw = Whole(rectangleWidth), rh = Whole(rectangleHeight);
    const float cx = clipOffset.x, cy = clipOffset.y;
    return {cx + float(sx / 2 - pw / 2 + rw / 2), cx + float(pw / 2 - sx / 2 - rw / 2),
            cy + float(sy / 2 - ph / 2 + rh / 2), cy + float(ph / 2 - sy / 2 - rh / 2)};
}

// The default sizes give 3840 / 240 = 16. A panel used up by its softness gives 0 instead of a
// division by zero.
float NationWarMiniMap::xfactor() const {
    const float panel = panelWidth - 2 * softnessX;
    return panel > 0 ? mapWidth / panel : 0;
}

float NationWarMiniMap::yfactor() const {
    const float panel = panelHeight - 2 * softnessY;
    return panel > 0 ? mapHeight / panel : 0;
}

// The sign is reversed because the map slides against the view: at a factor of 16, a rectangle 90
// right of the clip centre puts the map at x = -1440.
Engine::Vector3 NationWarMiniMap::MiniToMap(Engine::Vector3 local) const {
    return {-xfactor() * (local.x - clipOffset.x), -yfactor() * (local.y - clipOffset.y), 0};
}

void NationWarMiniMap::SetRectanglePosition(Engine::Vector2 screen) {
    screen.x = std::clamp(screen.x, 0.f, Engine::UIRoot::ScreenSize().x);
    mLastPos = Engine::UICamera::ScreenToWorld(screen);
    PlaceRectangle(GetGameObject()->InverseTransformPoint(mLastPos));
}

// The map position comes from the limited point, not the requested one, so map and rectangle agree
// at the edges. A missing rectangle does not stop the map from moving.
void NationWarMiniMap::PlaceRectangle(Engine::Vector3 local) {
    const std::array<float, 4> border = miniBorder();
    const Engine::Vector3 placed{NationWarMaster::CullingBorder(local.x, border[0], border[1]),
                                 NationWarMaster::CullingBorder(local.y, border[2], border[3]), local.z};
    if (Rectangle) Rectangle->SetLocalPosition(placed);
    if (!world) return;
    const Engine::Vector3 map = MiniToMap(placed);
    if (world->master) world->master->SetMapLocalPosition(map.x, map.y);
    world->moveMap = false;
}

} // namespace Vek::Module::NationWar
