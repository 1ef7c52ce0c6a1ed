/*
 * Reads state from one object and applies it to another: positions and bar values on every update,
 * animator flags once per enabling. Links that are not set are skipped.
 */
#include "ui/util/FollowViews.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UIProgressBar.h"

namespace Vek::Utils {

// Start overwrites delta only if a target is set; otherwise the preset value stays. Own x 5 and
// target x 2 give 3, so a target at 10 puts this object at 13.
void handBander::Start() {
    if (Engine::GameObject* t = target.Get()) {
        const Engine::Vector3 own = GetGameObject()->Position(), other = t->Position();
        delta = {own.x - other.x, own.y - other.y, own.z - other.z};
    }
}

void handBander::Update() {
    if (Engine::GameObject* t = target.Get()) {
        const Engine::Vector3 at = t->Position();
        GetGameObject()->SetPosition({at.x + delta.x, at.y + delta.y, at.z + delta.z});
    }
}

void progressTargetCtrl::Start() {
    if (Engine::GameObject* marker = sps.Get()) {
        def = marker->LocalScale();
        full = {def.x, def.y * kFullStretch, def.z};
    }
    started_ = true;
    Follow();
}

void progressTargetCtrl::Follow() {
    Engine::UIProgressBar* source = their.Get();
    Engine::UIProgressBar* own = mine.Get();
    if (source == nullptr || own == nullptr) return;
    own->value(source->value());
    // The marker scales are known once the component has started.
    if (Engine::GameObject* marker = sps.Get(); marker && started_)
        marker->SetLocalScale(own->value() == 1.f ? full : def);
}

void chainCtrl::OnEnable() {
    const std::pair<Engine::GameObject*, bool> links[] = {{sp0.Get(), false}, {sp1.Get(), true}};
    for (const auto& [link, on] : links)
        if (auto* animator = link ? link->GetComponent<Engine::Animator>() : nullptr)
            animator->SetBool(kFlag, on);
}

} // namespace Vek::Utils
