#include "nationwar/map/NationWarMiniCity.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"
#include "nationwar/map/NationWarMiniMap.h"
#include "nationwar/map/NationWarModel.h"
#include "nationwar/map/NationWarWorld.h"

#include <algorithm>

namespace Vek::Module::NationWar {
namespace {

constexpr int kMarkerDepth = 20;

} // namespace

NationWar* NationWarMiniCity::World() const { return _world ? _world : NationWarUtility::world; }

Engine::GameObject* NationWarMiniCity::Marker(const char* templateName) {
    const NationWar* world = World();
    const NationWarMiniMap* mini = world ? world->miniMap : nullptr;
    const Engine::GameObject* markerTemplate =
        mini ? mini->GetGameObject()->FindChild(templateName) : nullptr;
    if (!markerTemplate) return nullptr;
    Engine::GameObject* marker = Engine::Object::Instantiate(*markerTemplate, GetGameObject());
    marker->SetLocalPosition(Engine::Vector3::Zero());
    marker->SetLocalScale(Engine::Vector3::One());
    if (auto* sprite = marker->GetComponent<Engine::UISprite>()) {
        sprite->depth(kMarkerDepth);
        sprite->MakePixelPerfect();
    }
    return marker;
}

void NationWarMiniCity::LoadBkingOrNpc(CityBarStatus status) {
    const bool npc = status == CityBarStatus::Npc;
    if (npc && !Mini_Soldier) Mini_Soldier = Marker("Mini_Soldier");
    if (Engine::GameObject* soldier = Mini_Soldier.Get()) soldier->SetActive(npc);
}

void NationWarMiniCity::LoadMiniCart() {
    const NationWar* world = World();
    const NationWarModel* model = world ? world->model : nullptr;
    const bool cart =
        model && std::any_of(model->envoys.begin(), model->envoys.end(),
                             [this](const auto& entry) { return entry.second.prevCityId == id; });
    if (!Mini_Cart) Mini_Cart = Marker("Mini_Cart");
    if (Engine::GameObject* marker = Mini_Cart.Get()) marker->SetActive(cart);
}

} // namespace Vek::Module::NationWar
