#include "player/cityview/ImperialCityOptionCell.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "player/city/ImperialCityService.h"
#include "player/cityview/CityViewServices.h"
#include "player/cityview/OptionActions.h"
#include "proto/ManorStructure.h"
#include "ui/framework/GuideHooks.h"

namespace Vek::Module::ImperialCity {

void ImperialCityOptionCell::Awake() {
    FindParts();
    Engine::UIEventListener::Get(GetGameObject())->onClick = {[this](Engine::GameObject*) { OnClick(); },
                                                              this, "OnClick"};
    MView::Awake();
}

void ImperialCityOptionCell::FindParts() {
    // The first show names its buttons while the view is still inactive, before they woke.
    if (services == nullptr) services = CityViewServices::current;
    if (partsFound_) return;
    partsFound_ = true;
    Engine::GameObject* self = GetGameObject();
    redPoint_ = self->FindChild("RedPoint");
    if (Engine::GameObject* name = self->FindChild("Name"))
        nameLabel_ = name->GetComponent<Engine::UILabel>();
    if (Engine::GameObject* icon = self->FindChild("Icon")) icon_ = icon->GetComponent<Engine::UISprite>();
}

void ImperialCityOptionCell::Init() {
    MView::Init();
    if (redPoint_) redPoint_->SetActive(false);
    // The guide points at options by their menu id: each button is a guide target.
    UI::ScenarioObject::Of(GetGameObject());
    OnShow.Add([this] { UpdateView(); });
}

void ImperialCityOptionCell::SetName(const std::string& name, const std::string& icon) {
    FindParts();
    if (nameLabel_) nameLabel_->text(name);
    if (icon_) icon_->spriteName = icon;
}

bool ImperialCityOptionCell::RedPointShown() const { return redPoint_ && redPoint_->ActiveSelf(); }

void ImperialCityOptionCell::UpdateView() {
    FindParts();
    if (!IsHadInited()) Init();
    if (!services || !services->service) return;
    if (redPoint_) redPoint_->SetActive(false);
    // The merchant's buttons have no record and never show a red point.
    if (!vo_ || !vo_->ms) return;
    const auto& points = services->service->Model().redPointDict;
    if (const auto it = points.find(opId_); it != points.end() && redPoint_) redPoint_->SetActive(it->second);
}

void ImperialCityOptionCell::OnClick() {
    if (!services) return;
    if (opId_ == kImperialCityUpLevelMenu) {
        if (vo_ && vo_->nextLevelConfig)
            services->OpenMenu(opId_, vo_->id);
        else if (vo_)
            services->Message(kHighestLevelMessage);
    } else if (opId_ == kFlagMenu) {
        if (services->onClickToOpenMenu) services->onClickToOpenMenu->Dispatch(opId_);
    } else if (!RunOptionAction(*services, opId_)) {
        // Features without a window here open through the window manager, which
        // refuses what this client does not have with its own message.
        services->OpenMenu(opId_);
    }
    if (services->closeOptionView) services->closeOptionView->Dispatch();
}

} // namespace Vek::Module::ImperialCity
