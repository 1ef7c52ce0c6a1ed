/*
 * Reuses one object for harvest after harvest: Show fills it, starts its tweens and starts a
 * routine that switches it off again. The object is only deactivated, never destroyed here, so
 * Show can be called again at any time.
 */
#include "player/farmview/FarmHarvestBubble.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "ui/text/Localized.h"
#include "widgets/icons/ItemModel.h"

namespace Vek::Module::Farmland {

void FarmHarvestBubble::Show(std::int32_t harvestType, const CommonUI::Item& item) {
    Engine::GameObject* self = GetGameObject();
    self->SetActive(true);
    if (Engine::GameObject* caption = self->FindChild("Caption"))
        if (auto* sprite = caption->GetComponent<Engine::UISprite>())
            sprite->spriteName = harvestType != 0 ? kBonusCaption : kPlainCaption;
    if (Engine::GameObject* count = self->FindChild("Count"))
        if (auto* label = count->GetComponent<Engine::UILabel>())
            label->text(Utils::Localized::Instance().Replace(kTimesText) + std::to_string(item.Count()));
    if (Engine::GameObject* icon = self->FindChild("Icon"))
        if (auto* sprite = icon->GetComponent<Engine::UISprite>()) sprite->spriteName = item.AssetName();
    for (Engine::UITweener* tween : self->GetComponents<Engine::UITweener>()) tween->PlayForward();
    // Ends the earlier wait, so a new harvest gets its full time. If Show runs again after 0.8
    // seconds, the bubble goes at 1.8 seconds, not at 1.0.
    StopRoutine(hiding_);
    hiding_ = StartRoutine(HideLater());
}

Engine::Routine FarmHarvestBubble::HideLater() {
    co_await Engine::WaitSeconds(kShownSeconds);
    GetGameObject()->SetActive(false);
}

} // namespace Vek::Module::Farmland
