/*
 * Plays the turn from a seal's old state to its new one. SetData shows the old seal and schedules
 * Rest, which swaps in the new seal after kTurnSeconds; a click hides the panel and then runs the
 * caller's callback. Both seals are drawn by ShowSeal, and the avatar is cleaned between them and
 * on hiding.
 */
#include "items/sealview/SealWeakUpAnimation.h"

#include "core/Debugger.h"
#include "engine/ui/NamedCalls.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UISprite.h"
#include "items/seals/SealItem.h"
#include "items/sealview/SealAvatar.h"
#include "items/sealview/SealViews.h"

#include <algorithm>

namespace Vek::Module::Seal {

void SealWeakUpAnimation::Awake() {
    // The name must match the one SetData passes to Invoke, or the delayed call would not reach
    // Rest.
    RegisterMessage("Rest", [this](const std::any&) { Rest(); });
    Engine::UIEventListener::Get(GetGameObject())->onClick = {[this](Engine::GameObject*) { OnClick(); },
                                                              this, "OnClick"};
}

void SealWeakUpAnimation::OnDisable() { CleanAvatar(); }

void SealWeakUpAnimation::SetData(std::shared_ptr<SealItem> old, std::shared_ptr<SealItem> next,
                                  std::function<void()> onHide) {
    item_ = std::move(old);
    newItem_ = std::move(next);
    onHide_ = std::move(onHide);
    Engine::NamedCalls* calls = Engine::NamedCalls::Of(GetGameObject());
    // Drops a turn still pending from an earlier SetData, which would otherwise swap the new pair
    // too early.
    calls->CancelAll();
    ShowSeal(item_);
    calls->Invoke("Rest", kTurnSeconds);
}

void SealWeakUpAnimation::Rest() {
    if (!item_) return;
    CleanAvatar();
    ShowSeal(newItem_);
}

void SealWeakUpAnimation::OnClick() {
    GetGameObject()->SetActive(false);
    CleanAvatar();
    // Runs last, so the callback finds the panel already hidden and the avatar cleaned.
    if (onHide_) onHide_();
}

void SealWeakUpAnimation::CleanAvatar() {
    if (auto* avatar = GetGameObject()->GetComponentAt<SealAvatar>("Avatar")) avatar->Clean();
}

void SealWeakUpAnimation::ShowSeal(const std::shared_ptr<SealItem>& seal) {
    shown_ = seal;
    if (!seal) return;
    Engine::GameObject* self = GetGameObject();
    if (auto* avatar = self->GetComponentAt<SealAvatar>("Avatar")) avatar->SetItem(*seal);
    SealViews::SetLabel(self, "Name", seal->HtmlName());
    const int stars = seal->Stars();
    const std::string sprite = kStarPrefix + std::to_string(std::max(kLeastStarColour, seal->Color()));
    std::vector<Engine::UISprite*> lit;
    for (int i = 0; i < kStars; ++i) {
        auto* star = self->GetComponentAt<Engine::UISprite>("Stars/Star" + std::to_string(i));
        if (!star) continue;
        star->GetGameObject()->SetActive(i < stars);
        star->spriteName = sprite;
        if (i < stars) lit.push_back(star);
    }
    // The lit stars sit side by side, centred on the row's middle.
    if (static_cast<int>(lit.size()) == stars && !lit.empty()) {
        // Reached only when each counted star has its sprite; otherwise the stars keep their
        // places. The first star's width stands for all, so they should be equally wide.
        const float width = static_cast<float>(lit.front()->width());
        // Half the span between the outer stars lies left of the centre: 3 stars of width 30 sit
        // at centre - 30, centre and centre + 30.
        float x = kStarsCentre - width * static_cast<float>(lit.size() - 1) / 2.f;
        for (Engine::UISprite* star : lit) {
            Engine::Vector3 at = star->GetGameObject()->LocalPosition();
            at.x = x;
            star->GetGameObject()->SetLocalPosition(at);
            x += width;
        }
    }
    Core::Debugger::Log("SealWeakUpAnimation: shows " + std::to_string(seal->ItemId()) + " with " +
                        std::to_string(stars) + " stars");
}

} // namespace Vek::Module::Seal
