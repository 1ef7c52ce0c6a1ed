/*
 * Clones the label template, lets chained calls adjust the clone, then starts it at once or parks
 * it until its time comes. The calls share the label under construction through building, so HuD
 * has to come first; while building is null the others do nothing.
 */
#include "items/core/UIHuDTween.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPlayTween.h"
#include "engine/ui/UITweener.h"
#include "ui/util/ColorUtil.h"

#include <algorithm>

namespace Vek::Module::Inventory {

// Takes the longest run among the template's tweens, which Launch uses as the clone's lifetime:
// 0.2 delay plus 0.5, next to 0 plus 1.0, gives 1.0.
void UIHuDTween::Awake() {
    duration = 0.f;
    if (!label) return;
    for (Engine::UITweener* tween : label->GetGameObject()->GetComponents<Engine::UITweener>())
        duration = std::max(duration, tween->delay + tween->duration);
}

UIHuDTween& UIHuDTween::HuD(Engine::GameObject* target, const std::string& text, int colorId) {
    if (!label) return *this;
    Engine::GameObject* node = Engine::Object::Instantiate(*label->GetGameObject(), GetGameObject());
    node->SetActive(true);
    building = node->GetComponent<Engine::UILabel>();
    if (!building) return *this;
    building->text(text);
    const auto& colours = Utils::ColorUtil::COLOR_BY_ID();
    // An id outside the colour table, -1 included, keeps the template's colour.
    if (colorId != -1 && colorId >= 0 && colorId < static_cast<int>(colours.size()))
        building->color = colours[static_cast<std::size_t>(colorId)];
    building->depth(kLabelDepth);
    if (target) PositionOff(GetGameObject()->InverseTransformPoint(target->Position()));
    return *this;
}

UIHuDTween& UIHuDTween::PositionOff(Engine::Vector3 offset) {
    if (!building) return *this;
    Engine::GameObject* node = building->GetGameObject();
    // Both ends of the path move with the node; otherwise the tween would pull the label back to
    // the template's path. With an offset of 20, a rise from 0 to 50 runs from 20 to 70.
    for (Engine::TweenPosition* tween : node->GetComponents<Engine::TweenPosition>()) {
        tween->from = tween->from + offset;
        tween->to = tween->to + offset;
    }
    node->SetLocalPosition(node->LocalPosition() + offset);
    return *this;
}

UIHuDTween& UIHuDTween::AlphaMult(float mul) {
    if (!building) return *this;
    for (Engine::TweenAlpha* tween : building->GetGameObject()->GetComponents<Engine::TweenAlpha>()) {
        tween->from *= mul;
        tween->to *= mul;
    }
    return *this;
}

void UIHuDTween::Launch(Engine::UILabel* floating) {
    Engine::GameObject* node = floating->GetGameObject();
    node->SetActive(true);
    if (auto* trigger = node->GetComponent<Engine::UIPlayTween>()) trigger->Play(true);
    Engine::Object::Destroy(node, duration);
}

void UIHuDTween::Play(float delay) {
    if (!building) return;
    if (delay == 0.f) {
        Launch(building);
        return;
    }
    // The waiting label is hidden until Launch activates it, and building is cleared so that later
    // chained calls can't alter it.
    uipt.emplace_back(Engine::Time::GameTime() + delay, building);
    building->GetGameObject()->SetActive(false);
    building = nullptr;
    playing = true;
}

void UIHuDTween::Update() {
    if (!playing) return;
    if (uipt.empty()) {
        playing = false;
        return;
    }
    const double now = Engine::Time::GameTime();
    // Delays differ, so the queue isn't in order of time and every entry is checked.
    std::erase_if(uipt, [&](const std::pair<double, Engine::UILabel*>& entry) {
        if (entry.first > now) return false;
        Launch(entry.second);
        return true;
    });
}

} // namespace Vek::Module::Inventory
