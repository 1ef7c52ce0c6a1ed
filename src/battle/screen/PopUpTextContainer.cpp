/*
 * Collects text requests in one queue per key and, on each update, plays the front request of
 * every queue that has one. Playing means cloning the template whose marker carries the request's
 * channel, placing the clone, aiming its position tween and starting it. Awake has to gather the
 * templates first, since a channel without one shows nothing.
 */
#include "battle/screen/PopUpTextContainer.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "ui/text/StringUtils.h"
#include "widgets/effects/PopUpText.h"

#include <cstdlib>
#include <string>

namespace Vek::Module::Battle {

void PopUpTextContainer::Awake() {
    if (hudUIPanel == nullptr) hudUIPanel = GetGameObject();
    // The channel templates are only copied; a template's name gives its channel unless it
    // carries its own marker.
    const std::string prefix = kTemplatePrefix;
    for (Engine::GameObject* child : GetGameObject()->Children()) {
        if (!child->Name().starts_with(prefix)) continue;
        // Templates stay hidden; each copy is switched on by itself once it is set up.
        child->SetActive(false);
        auto* marker = child->GetComponent<Effects::PopUpText>();
        if (marker == nullptr) {
            marker = child->AddComponent<Effects::PopUpText>();
            // The number after the prefix is the channel: "Channel7" gives 7, and a name without
            // digits after the prefix gives 0.
            marker->battleChannel = std::atoi(child->Name().c_str() + prefix.size());
        }
        uiLabes.push_back(marker);
    }
}

void PopUpTextContainer::SetHudText(const std::string& name, BattleTextChannel type, Engine::Vector3 position,
                                    const std::string& text) {
    hudTextDict[name].push_back({name, type, position, text});
}

void PopUpTextContainer::SetHudText2D(const std::string& name, BattleTextChannel type,
                                      Engine::Vector3 position, const std::string& text) {
    is2D = true;
    SetHudText(name, type, position, text);
}

void PopUpTextContainer::PlayQueued() {
    for (auto& [key, queue] : hudTextDict) {
        if (queue.empty()) continue;
        // The request leaves its queue before it is played, so one whose channel has no template
        // is dropped and does not block those behind it.
        HudTextVO request = std::move(queue.front());
        queue.pop_front();
        // Copied before the move on the next line, so hudvo still holds the whole request
        // afterwards.
        hudvo = request;
        PlayBloodTween(std::move(request));
    }
}

Engine::Vector3 PopUpTextContainer::WorldToUI(Engine::Vector3 point) const {
    if (camera == nullptr) return point;
    Engine::Vector3 ui = camera->ScreenToWorldPoint(point);
    // Depth is dropped so that the text lies in the interface plane.
    ui.z = 0.f;
    return ui;
}

Engine::GameObject* PopUpTextContainer::PlayBloodTween(HudTextVO request) {
    // Templates have distinct channels; with several of one, the last counts.
    const Effects::PopUpText* source = nullptr;
    for (const Effects::PopUpText* marker : uiLabes)
        if (marker->battleChannel == static_cast<int>(request.type)) source = marker;
    if (source == nullptr || hudUIPanel == nullptr) return nullptr;
    Engine::GameObject* copy = Engine::Object::Instantiate(*source->GetGameObject(), hudUIPanel);
    copy->SetName("Pop" + std::to_string(static_cast<int>(request.type)));
    if (!is2D) request.pos = WorldToUI(request.pos);
    // The 2-D mode covers exactly one played request.
    is2D = false;
    copy->SetLocalPosition({request.pos.x, request.pos.y, 0.f});
    copy->SetLocalEulerAngles({});
    copy->SetLocalScale({1.f, 1.f, 1.f});
    // The copy removes itself when its motion ends.
    auto* action = copy->AddComponent<Effects::PopUpAction>();
    auto* marker = copy->GetComponent<Effects::PopUpText>();
    if (marker == nullptr) marker = copy->AddComponent<Effects::PopUpText>();
    marker->battleChannel = static_cast<int>(request.type);
    marker->act = action;
    // The template's motion runs from where the text is placed; a template that moves
    // nothing rises.
    auto* tween = copy->GetComponent<Engine::TweenPosition>();
    if (tween == nullptr) {
        tween = copy->AddComponent<Engine::TweenPosition>();
        tween->duration = kRiseSeconds;
    }
    const Engine::Vector3 at = copy->LocalPosition();
    const bool still = tween->from == tween->to;
    const Engine::Vector3 from = still ? Engine::Vector3{} : tween->from;
    const Engine::Vector3 to = still ? Engine::Vector3{0.f, kRise, 0.f} : tween->to;
    // The tween's ends are offsets from the placed position. At (100, 50) a still template runs
    // from (100, 50) to (100, 90), while one set from (0, 10) to (0, 60) runs from (100, 60) to
    // (100, 110).
    tween->from = at + from;
    tween->to = at + to;
    tween->onFinished.push_back({[action] { action->OnClickCompelet(); }, action, "OnClickCompelet"});
    copy->SetActive(true);
    if (auto* label = copy->GetComponent<Engine::UILabel>()) {
        // A marker depth of 0 means that the label keeps its own depth.
        if (source->depth != 0) label->depth(source->depth);
        // Set before the label's width is read below, so that the icon is moved by the width that
        // goes with this text.
        label->text(request.text);
        if (auto* icon = copy->GetComponentAt<Engine::UISprite>(kIconPath)) {
            if (PopUpSilverAction) PopUpSilverAction(Utils::StringUtils::ToInt32(request.text));
            Engine::GameObject* iconObject = icon->GetGameObject();
            // Half of each width is added to the icon's x, in whole numbers: an icon 30 wide
            // beside a label 81 wide moves by 15 + 40 = 55.
            iconObject->SetLocalPosition(
                iconObject->LocalPosition() +
                Engine::Vector3{static_cast<float>(icon->width() / 2 + label->width() / 2), 0.f, 0.f});
        }
    }
    // Needed after from and to have changed, so that the motion begins at the new start.
    tween->ResetToBeginning();
    tween->PlayForward();
    return copy;
}

} // namespace Vek::Module::Battle
