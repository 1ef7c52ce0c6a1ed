/*
 * Runs the merchant on the city map: a click on the horse becomes a signal carrying the menus open
 * at the lord's level, and a bubble shows or hides an icon. The public calls look up the child
 * objects first, so they also work before the component has woken. The bubble yields to a pending
 * seasonal view, whatever asset is asked for.
 */
#include "player/cityview/ImperialCityMerchant.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIDragObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "player/city/ImperialCityService.h"
#include "player/city/ImperialCitySignals.h"
#include "player/cityview/CityViewServices.h"
#include "ui/framework/MenuConfig.h"
#include "ui/framework/MenuManager.h"

namespace Vek::Module::ImperialCity {

void ImperialCityMerchant::Awake() {
    FindParts();
    MView::Awake();
}

void ImperialCityMerchant::FindParts() {
    // The merchant may be asked for its bubble before it ever woke (a pre-built city).
    if (services == nullptr) services = CityViewServices::current;
    if (partsFound_) return;
    // Set before the lookups, so the search runs once even when a child is absent; the pointer
    // then stays null and its users test it.
    partsFound_ = true;
    Engine::GameObject* self = GetGameObject();
    bubble_ = self->FindChild("ImperialCityStructureEffect/Bubble");
    if (Engine::GameObject* icon = self->FindChild("ImperialCityStructureEffect/Bubble/Icon"))
        icon_ = icon->GetComponent<Engine::UISprite>();
    if (Engine::GameObject* horse = self->FindChild("Horse")) {
        Engine::UIEventListener::Get(horse)->onClick = {[this](Engine::GameObject*) { OnMerchantClick(); },
                                                        this, "OnMerchantClick"};
        drag_ = horse->GetComponent<Engine::UIDragObject>();
    }
}

Engine::UIDragObject* ImperialCityMerchant::Drag() {
    FindParts();
    return drag_;
}

std::vector<std::int32_t> ImperialCityMerchant::OpenMenus(
    std::int32_t lordLevel, const std::function<const UI::MenuConfig*(std::int32_t)>& row) {
    std::vector<std::int32_t> open;
    // The order of kMerchantMenus is kept. If the three rows opened at levels 10, 20 and 30, a
    // lord of level 20 would get 390 and 392.
    for (std::int32_t menu : kMerchantMenus)
        if (const UI::MenuConfig* config = row ? row(menu) : nullptr;
            config && config->openLevel <= lordLevel)
            open.push_back(menu);
    return open;
}

void ImperialCityMerchant::OnMerchantClick() {
    FindParts();
    if (!services || !services->service) return;
    UI::MenuManager* menus = services->menuManager;
    // Without a menu manager each lookup gives null and the list goes out empty. The option view
    // shows that as no buttons, since an empty list still counts as a given list.
    ImperialCitySignal::showOptionView.Dispatch(
        0, OpenMenus(services->service->LordLevel(),
                     [menus](std::int32_t menu) { return menus ? menus->GetMenuConfig(menu) : nullptr; }));
}

void ImperialCityMerchant::ChangeBubble(const std::string& asset) {
    FindParts();
    if (!bubble_) return;
    // Tested before the asset, so a waiting season hides even a valid icon. The asset is not kept
    // here; the caller has to pass it again once the season is over.
    const bool seasonPending = services && services->service && services->service->Model().showSolarTerms;
    if (seasonPending) {
        bubble_->SetActive(false);
        return;
    }
    if (asset.empty()) {
        if (bubbleTween_) bubbleTween_->SetEnabled(false);
        bubble_->SetActive(false);
        return;
    }
    bubbleTween_ = bubble_->GetComponent<Engine::TweenPosition>();
    if (bubbleTween_) bubbleTween_->SetEnabled(true);
    // Hidden and shown again so that the bubble restarts with its new icon.
    bubble_->SetActive(false);
    if (icon_) icon_->spriteName = asset;
    bubble_->SetActive(true);
    if (!bubble_->ActiveInHierarchy()) return;
    if (icon_) icon_->MakePixelPerfect();
    if (bubbleTween_) {
        // The bubble bobs a little above where it stands.
        const Engine::Vector3 at = bubble_->LocalPosition();
        bubbleTween_->from = at;
        bubbleTween_->to = {at.x, at.y + kBubbleRise, at.z};
        bubbleTween_->SetEnabled(true);
    }
}

bool ImperialCityMerchant::BubbleShown() const { return bubble_ && bubble_->ActiveSelf(); }

} // namespace Vek::Module::ImperialCity
