/*
 * Shows the state of one city on the mini map by switching small marker objects on and off. The
 * markers are copied from templates under the mini map's object and kept in slots, so later calls
 * reuse them. Soldier, cart and box are made on demand, while ShowSpot and ShowCallMarker have an
 * effect only once LoadAnimations has filled their slots.
 */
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

// Gives null when the world, mini map or template is missing; the slot then stays empty and a
// later call tries again.
Engine::GameObject* NationWarMiniCity::Copy(const char* templateName) {
    const NationWar* world = World();
    const NationWarMiniMap* mini = world ? world->miniMap : nullptr;
    const Engine::GameObject* markerTemplate =
        mini ? mini->GetGameObject()->FindChild(templateName) : nullptr;
    if (!markerTemplate) return nullptr;
    Engine::GameObject* marker = Engine::Object::Instantiate(*markerTemplate, GetGameObject());
    // The copy hangs under this city, so an offset kept from the template would shift it.
    marker->SetLocalPosition(Engine::Vector3::Zero());
    marker->SetLocalScale(Engine::Vector3::One());
    return marker;
}

Engine::GameObject* NationWarMiniCity::Marker(const char* templateName) {
    Engine::GameObject* marker = Copy(templateName);
    if (!marker) return nullptr;
    if (auto* sprite = marker->GetComponent<Engine::UISprite>()) {
        sprite->depth(kMarkerDepth);
        sprite->MakePixelPerfect();
    }
    return marker;
}

void NationWarMiniCity::LoadBkingOrNpc(CityBarStatus status) {
    const bool npc = status == CityBarStatus::Npc;
    // Made at the first Npc status; any other status, King included, just hides an existing
    // soldier.
    if (npc && !Mini_Soldier) Mini_Soldier = Marker("Mini_Soldier");
    if (Engine::GameObject* soldier = Mini_Soldier.Get()) soldier->SetActive(npc);
}

void NationWarMiniCity::LoadMiniCart() {
    const NationWar* world = World();
    const NationWarModel* model = world ? world->model : nullptr;
    // One envoy with this city as its prevCityId is enough, and several share the one marker.
    const bool cart =
        model && std::any_of(model->envoys.begin(), model->envoys.end(),
                             [this](const auto& entry) { return entry.second.prevCityId == id; });
    if (!Mini_Cart) Mini_Cart = Marker("Mini_Cart");
    if (Engine::GameObject* marker = Mini_Cart.Get()) marker->SetActive(cart);
}

void NationWarMiniCity::LoadAnimations() {
    const struct {
        Engine::Ref<Engine::GameObject>* slot;
        const char* templateName;
    } animations[] = {
        {&spotAnimation, "Mini_Spot"}, {&groupAnimation, "Mini_Group"}, {&callAnimation, "Mini_Call"}};
    for (const auto& animation : animations) {
        // A filled slot is skipped, so repeated calls do not stack copies.
        if (*animation.slot) continue;
        Engine::GameObject* copy = Copy(animation.templateName);
        if (!copy) continue;
        copy->SetActive(false);
        *animation.slot = copy;
    }
}

void NationWarMiniCity::ShowSpot(bool atWar) {
    if (Engine::GameObject* spot = spotAnimation.Get()) spot->SetActive(atWar);
}

// No index hides both markers. Index 1 or 4 turns group on and call off; any other, such as 0,
// does the reverse.
void NationWarMiniCity::ShowCallMarker(std::optional<int> index) {
    const bool group = index && (*index == 1 || *index == 4);
    if (Engine::GameObject* marker = groupAnimation.Get()) marker->SetActive(group);
    if (Engine::GameObject* marker = callAnimation.Get()) marker->SetActive(index && !group);
}

void NationWarMiniCity::ShowBox(bool running) {
    if (!Mini_Box) Mini_Box = Marker("Mini_Box");
    if (Engine::GameObject* box = Mini_Box.Get()) box->SetActive(running);
}

void NationWarMiniCity::SetOwnerSprite(const std::string& spriteName) {
    if (auto* sprite = GetGameObject()->GetComponent<Engine::UISprite>()) sprite->spriteName = spriteName;
}

} // namespace Vek::Module::NationWar
