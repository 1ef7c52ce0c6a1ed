/*
 * Shows one hero, or hides itself when given none, and reports touches through onClick. Setting
 * another hero leaves the mark as it was, so the owner has to call selected afterwards, as the
 * list's resetHeroIcon does through MarkSelected.
 */
#include "items/sealview/SuccorMainHero.h"

#include "engine/ui/UIEvents.h"
#include "heroes/core/HeroInfo.h"
#include "items/sealview/SealViews.h"

#include <algorithm>

namespace Vek::Module::Seal {

void SuccorMainHero::Awake() {
    Engine::UIEventListener::Get(GetGameObject())->onClick = {[this](Engine::GameObject*) {
                                                                  if (onClick && hero_) onClick(hero_);
                                                              },
                                                              this, "OnClick"};
}

void SuccorMainHero::hero(std::shared_ptr<Hero::HeroInfo> value) {
    hero_ = std::move(value);
    Engine::GameObject* self = GetGameObject();
    if (!hero_) {
        SealViews::SetSprite(self, "Image", "");
        SealViews::SetLabel(self, "Stars", "");
        self->SetActive(false);
        // hero_ is already null here, so this clears a mark left by the previous hero.
        selected(false);
        return;
    }
    self->SetActive(true);
    SealViews::SetSprite(self, "Image", hero_->AssetHead());
    SealViews::SetSprite(self, "Border", "color" + std::to_string(hero_->color()));
    // Level 3 gives three asterisks and a negative level none; unclamped, -1 would turn into a
    // huge size_t and the string constructor would throw.
    SealViews::SetLabel(self, "Stars",
                        std::string(static_cast<std::size_t>(std::max(0, hero_->starLevel())), '*'));
    SealViews::SetLabel(self, "Name", hero_->htmlName());
}

void SuccorMainHero::selected(bool value) {
    selected_ = value && hero_ != nullptr;
    SealViews::ShowChild(GetGameObject(), "Selected", selected_);
    SealViews::SetLook(GetGameObject(), "Image", selected_ ? SealViews::Look::Dim : SealViews::Look::Normal);
}

} // namespace Vek::Module::Seal
