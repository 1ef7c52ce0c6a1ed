/*
 * Runs the star map: which look each star wears, which star is selected and where the camera
 * flies. init collects the parts and colours the stars; after that a touch climbs from
 * Constellation::Clicked to the nearest map above it and on to SelectObj, which marks the star,
 * moves the camera and signals selectedChange. MeasueContainer works apart from this and scales
 * its own object against the UI root.
 */
#include "heroes/redheroview/StarMap.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Physics.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/WorldTweens.h"
#include "heroes/window/HeroViewKit.h"

#include <algorithm>

namespace Vek::Module::Hero {

Engine::GameObject* ConstellationItem::SelectedObj() const { return GetGameObject()->FindChild("selected"); }
Engine::GameObject* ConstellationItem::ActivatedObj() const {
    return GetGameObject()->FindChild("activated");
}

Engine::GameObject* Constellation::SelectedObj() const { return _item ? _item->SelectedObj() : nullptr; }
Engine::GameObject* Constellation::ActivatedObj() const { return _item ? _item->ActivatedObj() : nullptr; }

void Constellation::Seclected(bool shown) {
    if (Engine::GameObject* selected = SelectedObj()) selected->SetActive(shown);
}

void Constellation::color(int value) {
    _color = std::clamp(value, 0, kLooks - 1);
    const auto at = static_cast<std::size_t>(_color);
    // Looks are made on demand and kept, so returning to a colour creates nothing. With no
    // template for the index, _item ends up null, the looks made so far are hidden, and
    // SelectedObj and ActivatedObj return null.
    if (!items[at] && at < constellationItemPre.size() && constellationItemPre[at]) {
        Engine::GameObject* look = Engine::Object::Instantiate(*constellationItemPre[at], GetGameObject());
        look->SetActive(true);
        items[at] = look->GetComponent<ConstellationItem>();
        if (!items[at]) items[at] = look->AddComponent<ConstellationItem>();
        items[at]->id = _color;
    }
    _item = items[at];
    for (ConstellationItem* look : items)
        if (look) look->GetGameObject()->SetActive(look == _item);
}

// A star takes its touches, and the clicks the drag layer over the map forwards to what a
// ray from a camera meets: the star's sphere spans its touch rectangle.
void Constellation::Awake() {
    Engine::GameObject* self = GetGameObject();
    if (!self->GetComponent<Engine::SphereCollider>()) {
        auto* sphere = self->AddComponent<Engine::SphereCollider>();
        if (const auto* touch = self->GetComponent<Engine::UICollider>()) {
            sphere->center = {touch->center.x, touch->center.y, 0.f};
            // Half the longer side: a touch area of 80 by 60 gives a radius of 40, so the sphere
            // reaches past the shorter sides.
            sphere->radius = std::max(touch->size.x, touch->size.y) / 2.f;
        }
    }
    OnClick(
        this, self, "", [this] { Clicked(); }, "OnClick");
}

void Constellation::Clicked() {
    for (Engine::GameObject* at = GetGameObject()->Parent(); at; at = at->Parent())
        if (auto* map = at->GetComponent<ConstellationContainer>()) {
            map->OnClick(*this);
            return;
        }
}

void ConstellationContainer::Awake() { Collect(); }

void ConstellationContainer::Collect() {
    if (collected_) return;
    collected_ = true;
    // Without authored stands the camera's stand points are read from the template.
    if (Engine::GameObject* stands = GetGameObject()->FindChild("stands"); stands && pos.empty())
        for (const Engine::GameObject* stand : stands->Children()) {
            pos.push_back(stand->Position());
            rot.push_back(stand->LocalEulerAngles());
        }
    if (colorPre.empty())
        if (Engine::GameObject* looks = GetGameObject()->FindChild("looks")) colorPre = looks->Children();
    if (!cs.empty()) return;
    cs = GetGameObject()->GetComponentsInChildren<Constellation>(true);
    std::sort(cs.begin(), cs.end(),
              [](const Constellation* a, const Constellation* b) { return a->id < b->id; });
}

void ConstellationContainer::init(const std::vector<int>& ids) {
    Collect();
    if (ids.empty()) return;
    for (std::size_t i = 0; i < cs.size(); ++i) {
        cs[i]->constellationItemPre = colorPre;
        // With ids {2, 3}, four stars take the colours 2, 3, 3 and 3.
        cs[i]->color(ids[std::min(i, ids.size() - 1)]);
    }
}

void ConstellationContainer::SelectObj(int id) {
    Collect();
    // Set before the signal because listeners read it. The signal goes out on each call, even for
    // the star already selected or when there is no camera to move.
    selectedId = id;
    for (Constellation* star : cs) star->Seclected(star->id == id);
    PlayTo(id);
    selectedChange.Dispatch();
}

int ConstellationContainer::checkid(int id) const {
    return id >= 0 && id < static_cast<int>(cs.size()) ? id : 0;
}

void ConstellationContainer::PlayTo(int id) {
    if (!mainCamera) return;
    mainCamera->SetActive(true);
    // An id outside the map flies to star 0's stand.
    const auto index = static_cast<std::size_t>(checkid(id));
    if (index < pos.size()) Engine::TweenWorldPosition::Begin(mainCamera, kFlySeconds, pos[index]);
    if (index < rot.size()) Engine::TweenQuaternion::Begin(mainCamera, kFlySeconds, rot[index]);
}

void ConstellationContainer::MoveToAndSelect(int id) {
    SelectObj(checkid(id));
    PlayTo(checkid(id));
}

void MeasueContainer::ToMeasureScale() {
    const auto& roots = Engine::UIRoot::list();
    if (roots.empty()) return;
    const float z = roots.front()->GetGameObject()->LocalScale().z;
    if (z == 0.f) return;
    // A measure of 0.003125 under a root scale of 0.0025 gives 1.25; multiplied by the root's
    // scale, that is the measure again, whatever the root's scale is.
    const float s = measure / z;
    GetGameObject()->SetLocalScale({s, s, s});
}

} // namespace Vek::Module::Hero
