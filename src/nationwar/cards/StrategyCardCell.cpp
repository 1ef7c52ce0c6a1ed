#include "nationwar/cards/StrategyCardCell.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

#include <algorithm>
#include <string>

namespace Vek::Module::NationWar {

void StrategyCardCell::Awake() {
    Engine::UIEventListener::Get(GetGameObject())->onClick = {[this](Engine::GameObject*) { OnClick(); },
                                                              this, "OnClick"};
}

void StrategyCardCell::OnClick() {
    if (toggleEnabled) SetToggle(!toggleOn_);
}

void StrategyCardCell::SetToggle(bool on) {
    if (on == toggleOn_) return;
    toggleOn_ = on;
    for (Engine::GameObject* object = GetGameObject(); object; object = object->Parent())
        object->SendMessage(kToggleMessage, this);
}

void StrategyCardCell::source(std::shared_ptr<NationWarCardVO> card) {
    source_ = std::move(card);
    UpdateView();
}

void StrategyCardCell::UpdateView() {
    Engine::GameObject* self = GetGameObject();
    auto* name = self->GetComponentAt<Engine::UILabel>("nameLabel");
    auto* free = self->GetComponentAt<Engine::UILabel>("freeLabel");
    if (name) name->text(source_ ? source_->config.name : std::string());
    // The free uses left; none left shows nothing.
    const int left = source_ ? source_->config.freeCount - source_->usedCount : 0;
    if (free) free->text(left > 0 ? std::to_string(left) : std::string());
    if (!source_) return;
    const bool disabled = source_->isDisable();
    if (auto* title = self->GetComponentAt<Engine::UISprite>("titleSprite"))
        title->spriteName = disabled ? "NW_Card_Title_Disable" : "NW_Card_Title";
    if (auto* countBg = self->GetComponentAt<Engine::UISprite>("countBgSprite"))
        countBg->spriteName = disabled ? "NW_Card_Num_Bg_Disable" : "NW_Card_Num_Bg";
}

void StrategyCardCell::RefreshFrame() {
    auto* fill = GetGameObject()->GetComponentAt<Engine::UISprite>("cdFill");
    if (!fill) return;
    const bool cooling = source_ && source_->cd > 0.f && source_->config.cd > 0.f;
    fill->GetGameObject()->SetActive(cooling);
    if (cooling) fill->fillAmount = std::min(source_->cd / source_->config.cd, 1.f);
}

} // namespace Vek::Module::NationWar
